#include "board/level/LevelManager.h"

#include "board/level/BoardEntity.h"
#include "board/level/BoardHelper.h"
#include "board/level/Builder.h"
#include "board/level/LevelCheck.h"
#include "board/level/LevelNotices.h"
#include "board/level/LevelSource.h"
#include "board/pieces/HexEntity.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "framework/audio/IVibration.h"
#include "framework/resources/Resource.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "net/BuildConstant.h"
#include "net/analytics/Telmora.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Workers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tavimo::Runtime {

namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

constexpr float NEAR_DISTANCE = 0.00001f;
constexpr const char* LEVEL_START_EVENT = "level_start";
constexpr const char* START_FUNNEL = "lv_funnel_start_v2";
constexpr const char* START_ACTION = "play_lv_";
constexpr const char* FIRST_LEVEL_ACTION = "tut";
/// A write of the stored level takes well under a millisecond; this only bounds a store that has hung.
constexpr std::chrono::milliseconds STORE_FLUSH_TIMEOUT{2000};

/// Writes and deletes of the stored levels, in the order they were asked for, whichever scene asked.
Platform::SerialWorker& Store() {
    static Platform::SerialWorker worker;
    return worker;
}

/// The in-level input blocker; none in scenes without the level HUD.
void BlockInput() {
    if (auto* blocker = UI::BlockUIInGame::Instance()) {
        blocker->Block(false);
    }
}

void UnlockInput() {
    if (auto* blocker = UI::BlockUIInGame::Instance()) {
        blocker->Unlock();
    }
}

/// Analytics never stop a level from starting.
void ReportStart(int assetLevel) {
    try {
        Brackwell::Runtime::Telmora::EventLog(assetLevel, LEVEL_START_EVENT, {{"level", std::to_string(assetLevel)}});
        const std::string action =
            std::string(START_ACTION) + (assetLevel == 1 ? FIRST_LEVEL_ACTION : std::to_string(assetLevel));
        Brackwell::Runtime::Telmora::FunnelLog(assetLevel, START_FUNNEL, action, assetLevel - 1);
    } catch (const std::exception& error) {
        Platform::Log::Warning("The start of level {} was not reported: {}", assetLevel, error.what());
    }
}

bool Contains(const std::vector<Engine::Ref<TileEntity>>& list, const TileEntity* tile) {
    return std::any_of(list.begin(), list.end(), [tile](const auto& entry) { return entry.Get() == tile; });
}

/// Tiles with pieces of `S`'s top colour that `S` reaches through linked, swappable tiles; `S` first, then in
/// the order of a breadth-first walk along the links.
std::vector<Engine::Ref<TileEntity>> Cluster(TileEntity& start) {
    std::vector<Engine::Ref<TileEntity>> list;
    if (start.Empty()) {
        return list;
    }
    const HexColor color = start.TopColor();
    std::deque<TileEntity*> work{&start};
    while (!work.empty()) {
        TileEntity* x = work.front();
        work.pop_front();
        if (Contains(list, x)) {
            continue;
        }
        list.emplace_back(x);
        for (const auto& y : x->TileLinks) {
            if (y && !y->Empty() && y->TopColor() == color && !Contains(list, y.Get()) && y->Swappable()) {
                work.push_back(y.Get());
            }
        }
    }
    return list;
}

bool HasMatchingNeighbour(const TileEntity& tile) {
    const HexColor color = tile.TopColor();
    return std::any_of(tile.TileLinks.begin(), tile.TileLinks.end(),
                       [color](const auto& link) { return link && !link->Empty() && link->TopColor() == color; });
}

/// Whether a stored board still has work to do: two linked stacks with the same top colour, or a run to clear.
/// A save may be taken in mid-merge, when the board is full for a moment; such a board is not lost.
bool HasPendingMerge(const Level& level, const Level::Saved& saved) {
    auto topOf = [&saved](int index) {
        const auto* colors = saved.stack.Get(index);
        return colors && !colors->empty() ? colors->back() : HexColor::NONE;
    };
    for (const auto& [index, colors] : saved.stack) {
        if (colors.empty() || index < 0 || index >= level.map.Size()) {
            continue;
        }
        const HexColor top = colors.back();
        const auto run = std::find_if(colors.rbegin(), colors.rend(), [top](HexColor c) { return c != top; });
        if (std::distance(colors.rbegin(), run) >= TileEntity::EAT_RUN) {
            return true;
        }
        for (const int link : level.map.Tiles[static_cast<size_t>(index)]->links) {
            if (topOf(link) == top) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void LevelManager::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    // A second chance is counted for its price: the coin ones are stored with the level, the ad ones reset by a win.
    // A second chance cannot be taken back by an undo: the undo would rebuild the board it was paid to leave.
    LevelNotices::Revived.Subscribe(*this, [this](bool withAds) {
        ++(withAds ? reviveWithAds : reviveWithCoin);
        ClearUndoSaved();
    });
    LevelNotices::MovesAdded.Subscribe(*this, [this](bool withAds) {
        ++(withAds ? moreMovesWithAds : moreMovesWithCoin);
        ClearUndoSaved();
    });
    // Subscribed when the session is made, before any view of the score: they all find the clear counted.
    Engine::Signals::Subscribe<StartEatSignal>(*this, [this](const StartEatSignal& signal) { OnStartEat(signal); });
}

void LevelManager::ClearUndoSaved() {
    undoSaved.reset();
    UndoDropped();
}

void LevelManager::OnStartEat(const StartEatSignal& signal) {
    scoreSignal.score = progress.AddScore(signal.amount);
    Engine::Signals::Broadcast(scoreSignal, this);
}

void LevelManager::OnDestroy() {
    SerializedMonoBehaviourSingleton::OnDestroy();
    if (levelRequirementManager) {
        levelRequirementManager->Dispose();
    }
}

void LevelManager::OnPause(bool paused) {
    // In the background the system may end the game without a word: the level is on the device before that.
    if (paused) {
        Save();
        FlushStore();
    }
}

void LevelManager::OnQuit() {
    FlushStore();
}

bool LevelManager::FlushStore() {
    const bool written = Store().Flush(STORE_FLUSH_TIMEOUT);
    if (!written) {
        Platform::Log::Error("The stored level was not written in {} ms", STORE_FLUSH_TIMEOUT.count());
    }
    return written;
}

std::string LevelManager::PrefixLevel() {
    return "key_config_" + VeltraConfig::Instance<LevelConfig>()->levelVersion + "_app_" +
           std::string(BuildConstant::APP_VERSION) + "_level_";
}

int LevelManager::ExtraLevel() {
    return Brackwell::Runtime::Resource<int>::Load(EXTRA_LEVEL_KEY, 0);
}

void LevelManager::SetExtraLevel(int value) {
    Brackwell::Runtime::Resource<int>::Save(EXTRA_LEVEL_KEY, value);
}

BoardEntity* LevelManager::GetBoardEntity() const {
    return boardEntity.Get();
}

ISpawnArea* LevelManager::GetSpawnerEntity() const {
    return spawnerObject ? spawnerObject->GetComponent<ISpawnArea>() : nullptr;
}

int LevelManager::ComputeMaxMoves(const Level& level) {
    const auto config = VeltraConfig::Instance<InGameConfig>();
    int moves = config->maxMoves;
    if (moves >= 1) {
        moves = static_cast<int>((config->maxMovesBonus1 / 100.0f + 1.0f) * static_cast<float>(level.maxMoves));
    }
    if (moves == 0) {
        moves = static_cast<int>((config->maxMovesBonus2 / 100.0f + 1.0f) *
                                 static_cast<float>(level.totalHexRequired / 10));
    }
    return moves;
}

std::shared_ptr<Level> LevelManager::LoadFromSource(int assetIndex) const {
    return Brackwell::Runtime::Service<ILevelAsset>::Impl().Load(assetIndex);
}

void LevelManager::TearDown() {
    checkCoroutine.Stop();
    checkCoroutine = {};
    checking = false;
    claiming = false;
    jumping = false;
    effecting = false;
    Await(MergeStep::Idle);
    needCheckTileEntities.clear();
    stopCheckQueue = false;
    // Whatever blocked the level's input (the loop, or a win) ends with the board it was about.
    UnlockInput();
    // The board's jump, clears and end-of-turn actions end with it, now: their ends clear the loop's flags, and
    // coming later they would clear those of the next board's check.
    for (Engine::Sequence* sequence : {&jummSeq, &clearsSeq, &actionsSeq}) {
        if (*sequence) {
            sequence->Kill();
        }
    }
    jummSeq = Engine::Sequence();
    if (levelRequirementManager) {
        levelRequirementManager->Dispose();
        levelRequirementManager.reset();
    }
    // Tweens on pieces and tiles end with their targets, so nothing plays on into a destroyed board.
    if (BoardEntity* board = boardEntity.Get()) {
        Engine::Scene::DestroyImmediate(board->GetObject());
    }
    boardEntity = nullptr;
    if (Engine::Object* spawner = spawnerObject.Get()) {
        Engine::Scene::DestroyImmediate(*spawner);
    }
    spawnerObject = nullptr;
}

void LevelManager::LoadLevel(int levelIndex) {
    TearDown();
    isTestLevel = false;
    const int maxLevel = VeltraConfig::Instance<LevelConfig>()->MaxLevel;
    if (levelIndex <= maxLevel) {
        currentLevelName = std::to_string(levelIndex);
        currentAssetLevelIndex = levelIndex;
        currentLevelIndex = levelIndex;
    } else {
        const int extra = ExtraLevel();
        currentLevelName = EXTRA_NAME;
        currentAssetLevelIndex = maxLevel - EXTRA_CYCLE + extra % EXTRA_CYCLE;
        currentLevelIndex = levelIndex + extra;
    }
    std::shared_ptr<Level::Saved> saved;
    FlushStore();
    const std::string text =
        Platform::Preferences::Shared().GetString(PrefixLevel() + std::to_string(currentLevelIndex));
    if (!text.empty()) {
        // Cut short by a full device or written by another version: dropped as any other unusable save.
        try {
            saved = std::make_shared<Level::Saved>(ReadSaved(text));
        } catch (const std::exception& error) {
            Platform::Log::Warning("The stored progress of level {} cannot be read: {}", currentLevelIndex,
                                   error.what());
        }
    }
    auto loaded = LoadFromSource(currentAssetLevelIndex);
    stopCheckQueue = false;
    undoSaved.reset();
    LoadLevel(loaded, IsValid(*loaded, saved.get()) ? saved : nullptr, false);
    ReportStart(currentAssetLevelIndex);
    needSaveUndo = true;
    LevelNotices::Played();
}

void LevelManager::LoadTestLevel(std::shared_ptr<Level> testLevel) {
    TearDown();
    undoSaved.reset();
    stopCheckQueue = false;
    // A test level is named by its file, not by the player's progress.
    currentLevelName = testLevel->name;
    isTestLevel = true;
    LoadLevel(std::move(testLevel), nullptr, false);
    needSaveUndo = true;
}

bool LevelManager::IsValid(const Level& level, const Level::Saved* saved) const {
    if (!saved) {
        return false;
    }
    try {
        if (saved->Id != level.name || saved->tiles.size() != level.map.Tiles.size()) {
            return false;
        }
        LevelCheck::Check(level, *saved, "stored progress");
        return savedLevelValidator.Validate(level, *saved) || HasPendingMerge(level, *saved);
    } catch (const std::exception& error) {
        Platform::Log::Warning("The stored progress of level {} is not used: {}", level.name, error.what());
        return false;
    }
}

void LevelManager::LoadLevel(std::shared_ptr<Level> loaded, std::shared_ptr<Level::Saved> saved, bool isUndo) {
    cleared = false;
    level = std::move(loaded);
    totalHexRequired = level->totalHexRequired;
    maxMoves = ComputeMaxMoves(*level);

    progress.Start(totalHexRequired, maxMoves, saved ? saved->totalHexClaimed : 0, saved ? saved->totalMove : 0);

    levelSignal.isUndo = isUndo;
    levelSignal.score = saved ? saved->totalHexClaimed : 0;
    levelSignal.move = saved ? saved->totalMove : 0;
    levelSignal.bound = {static_cast<float>(level->map.Bound.x), static_cast<float>(level->map.Bound.y)};

    levelRequirementManager = std::make_unique<LevelRequirementManager>(level->requirements);
    levelRequirementManager->LoadAndSetupVisual(saved ? &saved->requirementSaved : nullptr);

    Engine::Signals::Broadcast(levelSignal, this);

    BoardEntity& board = BuildBoard(*level, saved.get(), hexPrefab, levelPosition);
    boardEntity = Engine::Ref<BoardEntity>(&board);

    ISpawnArea* spawner = nullptr;
    if (!spawnerCreatorPrefab.empty()) {
        Engine::Object& made = Engine::Templates::Instantiate(spawnerCreatorPrefab);
        spawnerObject = Engine::Ref<Engine::Object>(&made);
        spawner = made.GetComponent<ISpawnArea>();
        if (spawner) {
            spawner->SetSpawn(level->spawn);
        }
    }
    if (auto* view = gameViewManager ? dynamic_cast<IBoardView*>(gameViewManager.Get()) : nullptr) {
        view->Initialize(board, spawner);
    }
    level->Initialize(saved != nullptr);

    if (spawner) {
        const bool hasBoxes = saved && std::any_of(saved->spawned.begin(), saved->spawned.end(),
                                                   [](const auto& box) { return !box.empty(); });
        if (hasBoxes) {
            spawner->Execute(saved->spawned);
        } else {
            spawner->Execute();
        }
    }

    if (!isUndo) {
        startTime = Platform::Clock::Now();
        reviveWithCoin = 0;
        moreMovesWithCoin = 0;
        if (saved) {
            startTime -= Platform::TimeSpan::FromSeconds(saved->duration);
            reviveWithCoin = saved->reviveWithCoin;
            moreMovesWithCoin = saved->moreMovesWithCoin;
        }
    }
    needSaveUndo = true;
    Platform::Log::Info("[Level {}] MaxMoves: {} fromCfg: {}", Database::Level(), maxMoves, level->maxMoves);

    // A restored board may have been saved in the middle of a merge: let the loop finish what it had begun.
    if (saved) {
        for (const auto& tile : board.TileEntities) {
            if (tile && !tile->Empty()) {
                QueueCheck(*tile);
            }
        }
    }
}

Level::Saved LevelManager::Snapshot() const {
    Level::Saved saved = boardEntity->ToSaved();
    if (const ISpawnArea* spawner = GetSpawnerEntity()) {
        saved.spawned = spawner->ToColors();
    }
    saved.totalHexClaimed = progress.Score();
    saved.totalMove = progress.MoveCount();
    if (levelRequirementManager) {
        saved.requirementSaved = levelRequirementManager->ToSaved();
    }
    return saved;
}

std::optional<Level::Saved> LevelManager::ToSaved() const {
    if (!boardEntity) {
        return std::nullopt;
    }
    Level::Saved saved = Snapshot();
    saved.duration = static_cast<int>((Platform::Clock::Now() - startTime).TotalSeconds());
    saved.reviveWithCoin = reviveWithCoin;
    saved.moreMovesWithCoin = moreMovesWithCoin;
    return saved;
}

void LevelManager::Save() {
    std::optional<Level::Saved> saved = cleared ? std::nullopt : ToSaved();
    if (!saved) {
        return;
    }
    if (!LevelCacheSupervisor::InLoseProgress() && !LevelCacheSupervisor::HasSave()) {
        LevelCacheSupervisor::SetHasSave(true);
    }
    // The record holds copies of the board's state only, so the worker may write it while the board plays on.
    Store().Post([key = PrefixLevel() + std::to_string(currentLevelIndex),
                  saved = std::make_shared<Level::Saved>(std::move(*saved))] {
        Platform::Preferences::Shared().SetString(key, WriteSaved(*saved));
    });
}

void LevelManager::SaveSpent() {
    if (!isTestLevel) {
        Save();
    }
}

void LevelManager::Clear() {
    cleared = true;
    if (levelRequirementManager) {
        levelRequirementManager->Dispose();
    }
    LevelCacheSupervisor::SetHasSave(false);
    // After any write still on its way, or that write would bring the level back.
    Store().Post(
        [key = PrefixLevel() + std::to_string(currentLevelIndex)] { Platform::Preferences::Shared().DeleteKey(key); });
    FlushStore();
}

void LevelManager::SaveToUndo() {
    if (!needSaveUndo || !boardEntity) {
        return;
    }
    needSaveUndo = false;
    undoSaved = std::make_shared<Level::Saved>(Snapshot());
}

bool LevelManager::LoadUndo() {
    if (!undoSaved) {
        return false;
    }
    const std::shared_ptr<Level::Saved> snapshot = undoSaved;
    TearDown();
    // A test level has no number in any source: its own record is built again.
    LoadLevel(isTestLevel ? level : LoadFromSource(currentAssetLevelIndex), snapshot, true);
    undoSaved.reset();
    LevelNotices::Played();
    return true;
}

void LevelManager::OnWin() {
    reviveWithAds = 0;
    moreMovesWithAds = 0;
}

void LevelManager::OnConfirmLose(LoseState state) {
    if (state == LoseState::OutOfMove) {
        Database::SetLoseNotMoreMovesCount(Database::LoseNotMoreMovesCount() + 1);
    } else if (state == LoseState::OutOfSpace) {
        Database::SetLoseNotReviveCount(Database::LoseNotReviveCount() + 1);
    }
}

void LevelManager::QueueCheck(TileEntity& tile) {
    if (stopCheckQueue) {
        return;
    }
    needCheckTileEntities.emplace_back(&tile);
    if (checking) {
        return;
    }
    checking = true;
    mergeJumps = 0;
    mergeClears = 0;
    // The board and boosters stay usable during a merge: a stack dropped now joins the queue.
    BlockInput();
    // The routine's first step runs at once, and may settle the board and see another check started (a level
    // loaded while the settled board is announced): the handle kept is then that one's.
    const uint64_t run = ++checkRuns;
    Engine::RoutineHandle started = StartRoutine(StartToCheckAndClaimTile());
    if (run == checkRuns && checking) {
        checkCoroutine = std::move(started);
    }
}

Engine::Routine LevelManager::StartToCheckAndClaimTile() {
    while (true) {
        while (!needCheckTileEntities.empty()) {
            Engine::Ref<TileEntity> tile = needCheckTileEntities.front();
            needCheckTileEntities.pop_front();
            Await(MergeStep::TileFree, tile ? tile->TileIndex : -1);
            co_await Engine::Until([tile] { return !tile || !tile->IsBlocking(); });
            if (!tile || tile->Empty() || !HasMatchingNeighbour(*tile) || !tile->Swappable()) {
                continue;
            }
            const auto cluster = Cluster(*tile);
            TileEntity* sink = tile.Get();
            for (const auto& member : cluster) {
                if (member && member->ColorCount() < sink->ColorCount()) {
                    sink = member.Get();
                }
            }
            const auto list = Cluster(*sink);
            for (size_t i = list.size(); i-- > 0;) {
                Engine::Ref<TileEntity> start = list[i];
                if (!start) {
                    continue;
                }
                Engine::Ref<TileEntity> end;
                for (const auto& candidate : list) {
                    if (candidate && Contains(start->TileLinks, candidate.Get())) {
                        end = candidate;
                        break;
                    }
                }
                if (!end) {
                    continue;
                }
                Await(MergeStep::PairFree, start->TileIndex, end->TileIndex);
                co_await Engine::Until(
                    [start, end] { return !start || !end || (!start->IsBlocking() && !end->IsBlocking()); });
                if (!start || !end) {
                    continue;
                }
                Jump(*start, *end, JUMP_SECONDS);
                ++mergeJumps;
                Await(MergeStep::Jump, start->TileIndex, end->TileIndex);
                co_await Engine::Until([this] { return !jumping; });
                if (start) {
                    needCheckTileEntities.push_back(start);
                }
                Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Light();
            }
        }

        Await(MergeStep::Claim);
        co_await Claim();
        if (!needCheckTileEntities.empty()) {
            continue;
        }
        Await(MergeStep::EndTurn);
        co_await EndTurn();
        if (!needCheckTileEntities.empty()) {
            continue;
        }
        Settle();
        co_return;
    }
}

Engine::Routine LevelManager::Claim() {
    BoardEntity* board = boardEntity.Get();
    if (!board) {
        co_return;
    }
    claiming = true;
    clearsSeq = Engine::Sequence();
    Engine::Sequence& clears = clearsSeq;
    clears.SetLink(board->GetObject());
    bool any = false;
    for (const auto& tile : board->TileEntities) {
        if (!tile || !tile->IsEat()) {
            continue;
        }
        clears.Join(tile->Eat());
        any = true;
        ++mergeClears;
        if (!tile->Empty()) {
            needCheckTileEntities.push_back(tile);
        }
    }
    if (!any) {
        clears.Kill();
        claiming = false;
        co_return;
    }
    // A kill also comes when the board session itself is destroyed under its tweens.
    clears.OnKill([self = Engine::Ref<LevelManager>(this)] {
        if (self) {
            self->claiming = false;
        }
    });
    co_await Engine::Until([this] { return !claiming; });
}

Engine::Routine LevelManager::EndTurn() {
    BoardEntity* board = boardEntity.Get();
    if (!board) {
        co_return;
    }
    effecting = true;
    actionsSeq = Engine::Sequence();
    Engine::Sequence& actions = actionsSeq;
    actions.SetLink(board->GetObject());
    std::vector<std::pair<IOrderedEndTurnAffected*, Engine::Ref<TileEntity>>> ordered;
    bool any = false;
    for (const auto& tile : board->TileEntities) {
        auto* affected = tile ? dynamic_cast<IEndTurnAffected*>(tile.Get()) : nullptr;
        if (!affected || !affected->ShouldPerform()) {
            continue;
        }
        if (auto* inOrder = dynamic_cast<IOrderedEndTurnAffected*>(affected)) {
            ordered.emplace_back(inOrder, tile);
        } else {
            actions.Join(affected->Perform());
            any = true;
        }
        if (!tile->Empty()) {
            needCheckTileEntities.push_back(tile);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first->Priority() < b.first->Priority(); });
    int current = 0;
    for (const auto& [performer, tile] : ordered) {
        if (performer->Priority() > current) {
            actions.Append(performer->Perform());
            current = performer->Priority();
        } else {
            actions.Join(performer->Perform());
        }
        any = true;
    }
    if (!any) {
        actions.Kill();
        effecting = false;
        co_return;
    }
    // A kill also comes when the board session itself is destroyed under its tweens.
    actions.OnKill([self = Engine::Ref<LevelManager>(this)] {
        if (self) {
            self->effecting = false;
        }
    });
    co_await Engine::Until([this] { return !effecting; });
}

void LevelManager::Jump(TileEntity& start, TileEntity& end, float duration) {
    if (jummSeq) {
        jummSeq.Kill();
    }
    jumping = true;
    Engine::Vector3 direction = end.OriginPosition - start.OriginPosition;
    direction = glm::length(direction) < NEAR_DISTANCE ? Engine::Vector3(0) : glm::normalize(direction);
    BoardEntity* board = boardEntity.Get();
    const Engine::Vector3 boardRotation = board ? board->GetTransform().LocalEulerAngles() : Engine::Vector3(0);
    const float step = Engine::Time::Delta() *
                       static_cast<float>(VeltraConfig::Instance<ReviveConfig>()->jumpStepTimePercent) / 100.0f;

    Engine::Ref<TileEntity> from(&start);
    Engine::Ref<TileEntity> to(&end);
    jummSeq = Engine::Sequence();
    if (board) {
        jummSeq.SetLink(board->GetObject());
    }
    jummSeq.AppendCallback([from, to] {
        if (from && to) {
            from->ShowCountBlocker.Block(ShowCountBlockKey::PerformMove);
            to->ShowCountBlocker.Block(ShowCountBlockKey::PerformMove);
        }
    });
    int k = 0;
    while (!start.Empty() && !end.Empty() && start.TopColor() == end.TopColor()) {
        HexEntity* piece = start.Pop();
        if (!piece) {
            continue;
        }
        const int slot = end.Count();
        end.Push(*piece);
        Engine::Transform& transform = piece->GetTransform();
        const Engine::Vector3 flipStart = BoardHelper::TargetRotation(direction, boardRotation);
        const Engine::Vector3 target =
            board ? board->GetTransform().TransformPoint(end.StackPosition(slot)) : end.StackPosition(slot);
        Engine::Ref<Engine::Transform> moving(&transform);
        Engine::Sequence flight;
        flight.AppendInterval(step * static_cast<float>(k));
        flight.AppendCallback([self = Engine::Ref<LevelManager>(this), moving, flipStart] {
            if (self) {
                self->flipAudio.Play();
            }
            if (moving) {
                moving->SetLocalEulerAngles(flipStart);
            }
        });
        flight.Append(Engine::Tweens::Jump(transform, target, JUMP_POWER, 1, duration));
        flight.Join(Engine::Tweens::LocalRotate(transform, Engine::Vector3(0), duration));
        jummSeq.Join(flight);
        ++k;
    }
    jummSeq.AppendCallback([from, to] {
        if (from && to) {
            from->ShowCountBlocker.Unblock(ShowCountBlockKey::PerformMove);
            to->ShowCountBlocker.Unblock(ShowCountBlockKey::PerformMove);
        }
    });
    // A kill also comes when the board session itself is destroyed under its tweens.
    jummSeq.OnKill([self = Engine::Ref<LevelManager>(this)] {
        if (self) {
            self->jumping = false;
        }
    });
}

void LevelManager::Await(MergeStep step, int first, int second) {
    mergeStep = step;
    mergeFirst = first;
    mergeSecond = second;
}

std::string LevelManager::MergeState() const {
    if (!checking) {
        return "no merge check runs";
    }
    auto tween = [](const Engine::Sequence& sequence) { return sequence.IsActive() ? "playing" : "ended"; };
    std::string step;
    switch (mergeStep) {
    case MergeStep::Idle:
        step = "starts";
        break;
    case MergeStep::TileFree:
        step = fmt::format("waits for tile {} to be free", mergeFirst);
        break;
    case MergeStep::PairFree:
        step = fmt::format("waits for tiles {} and {} to be free", mergeFirst, mergeSecond);
        break;
    case MergeStep::Jump:
        step = fmt::format("waits for the jump from tile {} to {} ({}, {})", mergeFirst, mergeSecond,
                           jumping ? "jumping" : "landed", tween(jummSeq));
        break;
    case MergeStep::Claim:
        step = fmt::format("waits for the clears ({}, {})", claiming ? "clearing" : "cleared", tween(clearsSeq));
        break;
    case MergeStep::EndTurn:
        step =
            fmt::format("waits for the end-of-turn actions ({}, {})", effecting ? "acting" : "done", tween(actionsSeq));
        break;
    }
    return fmt::format("the merge check {} after {} jumps and {} clears; its routine {}; {} tiles queued", step,
                       mergeJumps, mergeClears, checkCoroutine.Running() ? "runs" : "has ended",
                       needCheckTileEntities.size());
}

void LevelManager::Settle() {
    // Stored before the settled board is announced: a listener may end the level and clear what is stored.
    SaveSpent();
    // Released before the settled board is announced, so that a win can block the input for its own effects.
    UnlockInput();
    // Over before it is announced: a listener may load a level, whose check then runs on its own.
    checking = false;
    checkCoroutine = {};
    Await(MergeStep::Idle);
    Engine::Signals::Broadcast(boardSignal, this);
    needSaveUndo = true;
    Engine::Signals::Broadcast(PowerUpSignal{});
}

}  // namespace Tavimo::Runtime

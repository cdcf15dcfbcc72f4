#include "app/Driver.h"

#include "app/Bot.h"
#include "app/Inspect.h"
#include "board/input/InputInGame.h"
#include "board/input/MoveBoundingBox.h"
#include "board/level/BoardEntity.h"
#include "board/level/Level.h"
#include "board/level/LevelManager.h"
#include "board/tiles/TileEntity.h"
#include "engine/records/Json.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/ui/UI.h"
#include "framework/resources/ImageDownloader.h"
#include "framework/services/Service.h"
#include "home/screen/UIHome.h"
#include "net/connection/NetMonobehavior.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/Window.h"
#include "session/hud/StartLevelEvent.h"
#include "session/loading/Loading.h"
#include "session/revive/ReviveController.h"
#include "session/winlose/WinLoseManager.h"

#include <array>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace Tavimo {
namespace {

// A tap is held this many frames, as a quick finger would.
constexpr int TAP_FRAMES = 2;
constexpr int DRAG_STEPS = 12;

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

/// The text after the command word, as written: `type` and `expect` take the rest of the line.
std::string Rest(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    const size_t space = line.find_first_of(" \t", start);
    if (space == std::string::npos) {
        return {};
    }
    const size_t text = line.find_first_not_of(" \t", space);
    const size_t end = line.find_last_not_of(" \t\r");
    return text == std::string::npos ? std::string{} : line.substr(text, end - text + 1);
}

float Number(const std::string& word) {
    size_t used = 0;
    float number = 0;
    try {
        number = std::stof(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size()) {
        throw Driver::Failure(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

using Veltra::Mosswork::UserData::Data::UserDataManager;

/// The member at the dotted `path` of a record's JSON; every segment must name a member.
boost::json::value& Member(boost::json::value& record, const std::string& path) {
    boost::json::value* at = &record;
    for (size_t start = 0; start <= path.size();) {
        const size_t dot = std::min(path.find('.', start), path.size());
        boost::json::value* member =
            at->is_object() ? at->as_object().if_contains(path.substr(start, dot - start)) : nullptr;
        if (!member) {
            throw Driver::Failure(fmt::format("the player record has no member \"{}\"", path.substr(0, dot)));
        }
        at = member;
        start = dot + 1;
    }
    return *at;
}

/// Sets the member at `path` and saves through `Database`; fails unless the record took exactly that value. What the
/// game makes of it afterwards (lives due by their clock, say) is the game's own answer to the change.
void SetMember(const std::string& path, const std::string& text) {
    auto& record = UserDataManager::Instance().clientData;
    boost::json::value json = Engine::Json::Write(record);
    const boost::json::value wanted = Engine::Json::Parse(text);
    Member(json, path) = wanted;
    record = Engine::Json::FromJson<Veltra::Mosswork::UserData::ClientData>(json);
    boost::json::value now = Engine::Json::Write(record);
    if (Member(now, path) != wanted) {
        throw Driver::Failure(
            fmt::format("the player record holds {} at {}", Engine::Json::Serialize(Member(now, path)), path));
    }
    Tavimo::Runtime::Database::SaveDataToServer();
}

/// A preference of whichever type it was stored with, or null.
boost::json::value Preference(const std::string& key) {
    const Platform::Preferences& store = Platform::Preferences::Shared();
    if (!store.HasKey(key)) {
        return nullptr;
    }
    // A value read as another type gives the fallback, so two different fallbacks tell the types apart.
    if (store.GetString(key, "a") == store.GetString(key, "b")) {
        return boost::json::string(store.GetString(key));
    }
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) {
        return store.GetInt(key);
    }
    return store.GetFloat(key);
}

// The window shapes the monkey switches between, in pixels: phones from 3:4 to 9:21, both ways up.
constexpr std::array<std::pair<int, int>, 5> MONKEY_SIZES = {
    {{540, 960}, {720, 960}, {450, 1050}, {960, 540}, {1080, 2400}}};
// Levels the monkey opens are drawn from 1 to this, so that every tile kind turns up.
constexpr int MONKEY_LEVELS = 1000;
constexpr float MONKEY_LONGEST_WAIT_SECONDS = 3;
constexpr double MONKEY_LONGEST_SKIP_SECONDS = 3 * 24 * 3600;

void Require(const std::vector<std::string>& words, size_t count, const char* usage) {
    if (words.size() != count) {
        throw Driver::Failure(fmt::format("usage: {}", usage));
    }
}

}  // namespace

Driver::Driver(Game& game, const Options& options)
    : game(game), options(options), monkeyRandom(options.seed.value_or(1)) {
    Runtime::StartLevelEvent::OnCompleteEvents.Subscribe(listener, [this] { levelStarted = true; });
    Engine::Signals::Subscribe<Runtime::BoardSignal>(listener,
                                                     [this](const Runtime::BoardSignal&) { ++settledBoards; });
    Engine::Signals::Subscribe<Runtime::LevelSignal>(listener, [this](const Runtime::LevelSignal&) {
        levelStarted = false;
        won = false;
        lost = false;
    });
    Runtime::WinLoseManager::OnWin.Subscribe(listener, [this] { won = true; });
    Runtime::WinLoseManager::OnLose.Subscribe(listener, [this] { lost = true; });
    // A second chance continues the level that was lost.
    Runtime::UI::ReviveController::OnRevive.Subscribe(listener, [this](bool) { lost = false; });
    Runtime::UI::ReviveController::OnMoreMoves.Subscribe(listener, [this](bool) { lost = false; });
    Platform::Log::SetListener([this](Platform::Log::Level level, std::string_view text) {
        if (level == Platform::Log::Level::Exception) {
            caught.emplace_back(text);
        }
    });
}

int Driver::Run() {
    std::ifstream file;
    if (options.script) {
        file.open(*options.script);
    }
    std::istream& input = options.script ? static_cast<std::istream&>(file) : std::cin;
    const std::string source = options.script ? options.script->string() : "stdin";
    try {
        // The boot scene is built at the end of the first frame; a player sees it one frame later.
        Step();
    } catch (const std::exception& error) {
        std::cerr << fmt::format("{}: {}\n", source, error.what());
        return 1;
    }
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
        ++lineNumber;
        try {
            Command(line);
        } catch (const std::exception& error) {
            std::cerr << fmt::format("{}:{}: {}: {}\n", source, lineNumber, line, error.what());
            return 1;
        }
        if (game.QuitRequested()) {
            break;
        }
    }
    game.Quit();
    return 0;
}

void Driver::Command(const std::string& line) {
    const size_t hash = line.find('#');
    const std::string command = hash == std::string::npos ? line : line.substr(0, hash);
    const std::vector<std::string> words = Words(command);
    if (words.empty()) {
        return;
    }
    if ((words.front() == "set" || words.front() == "tap-until") && words.size() > 2) {
        // The JSON, or the text waited for, may hold blanks.
        Execute({words[0], words[1], Rest(Rest(command))});
    } else {
        // These take the rest of the line as one text.
        static const std::set<std::string> TEXT_COMMANDS = {"type", "compose", "expect", "expect-no", "until-text"};
        Execute(TEXT_COMMANDS.contains(words.front()) ? std::vector<std::string>{words.front(), Rest(command)} : words);
    }
    if (!caught.empty()) {
        throw Failure(fmt::format("the game caught an exception: {}", caught.front()));
    }
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames && !game.QuitRequested(); ++i) {
        if (stepFrame) {
            stepFrame();
        } else {
            game.Frame(FRAME_SECONDS);
        }
        if (options.realTime) {
            PaceFrame();
        }
        if (!caught.empty()) {
            throw Failure(fmt::format("the game caught an exception: {}", caught.front()));
        }
        if (watchBlocked) {
            blockedFrames = Inspect::InputRefused() ? blockedFrames + 1 : 0;
            if (static_cast<float>(blockedFrames) * FRAME_SECONDS > BLOCKED_LIMIT_SECONDS) {
                throw Failure(fmt::format("input has been held back for more than {} s on {} with popups [{}]: {}",
                                          BLOCKED_LIMIT_SECONDS, Engine::Scene::Name(),
                                          fmt::join(Inspect::PopUps(), ", "),
                                          fmt::join(Inspect::InputHolders(), "; ")));
            }
        }
    }
}

void Driver::PaceFrame() {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(FRAME_SECONDS));
    const auto now = Clock::now();
    // A frame that ran late (a busy machine, a shot) moves the schedule on rather than racing to catch up, so that
    // game time never runs ahead of the wall clock.
    if (!nextFrameDue || *nextFrameDue < now - MAX_PACE_LAG_FRAMES * frame) {
        nextFrameDue = now;
    }
    *nextFrameDue += frame;
    std::this_thread::sleep_until(*nextFrameDue);
}

void Driver::Wait(float seconds) {
    Step(std::max(1, static_cast<int>(std::lround(seconds / FRAME_SECONDS))));
}

void Driver::Until(const std::string& name) {
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    for (int frame = 0; frame < limit; ++frame) {
        if (Inspect::Shown(name) && Inspect::InputFree()) {
            return;
        }
        Step();
    }
    throw Failure(fmt::format("\"{}\" was not shown with input free within {} s", name, UNTIL_LIMIT_SECONDS));
}

void Driver::UntilText(const std::string& text) {
    // A whole label, so that "Level 2" is not found in "Level 25".
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    for (int frame = 0; frame < limit; ++frame) {
        const auto texts = Inspect::Texts();
        if (std::find(texts.begin(), texts.end(), text) != texts.end() && Inspect::InputFree()) {
            return;
        }
        Step();
    }
    throw Failure(fmt::format("no label read \"{}\" with input free within {} s", text, UNTIL_LIMIT_SECONDS));
}

void Driver::UntilPictures() {
    using Tavimo::Runtime::UI::ImageDownloader;
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    for (int frame = 0; frame < limit; ++frame) {
        if (ImageDownloader::IsNull() || !ImageDownloader::Instance().Downloading()) {
            return;
        }
        Step();
    }
    throw Failure(fmt::format("the scene's pictures were still downloading after {} s", UNTIL_LIMIT_SECONDS));
}

void Driver::TapNamed(const std::string& name) {
    const auto target = Inspect::TapTarget(name);
    if (!target) {
        throw Failure(fmt::format("\"{}\" is not shown", name));
    }
    const auto hit = Inspect::HitAt(target->center);
    if (!hit || !Inspect::Within(*hit, target->name)) {
        throw Failure(fmt::format("\"{}\" at ({:.0f}, {:.0f}) is covered by \"{}\"", name, target->center.x,
                                  target->center.y, hit.value_or("nothing that takes taps")));
    }
    Tap(target->center.x, target->center.y);
}

void Driver::TapUntilText(const std::string& name, const std::string& text) {
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    const int again = static_cast<int>(TAP_AGAIN_SECONDS / FRAME_SECONDS);
    // The text counts only once a tap has gone in: one shown before it (a clan of the random list with the
    // searched clan's member count, say) is not the answer to the tap.
    bool tapped = false;
    for (int frame = 0; frame < limit; ++frame) {
        const auto texts = Inspect::Texts();
        if (tapped && std::find(texts.begin(), texts.end(), text) != texts.end() && Inspect::InputFree()) {
            return;
        }
        if (frame % again == 0 && Inspect::InputFree()) {
            TapNamed(name);
            tapped = true;
        }
        Step();
    }
    throw Failure(fmt::format("tapping \"{}\", no label read \"{}\" with input free within {} s", name, text,
                              UNTIL_LIMIT_SECONDS));
}

void Driver::Tap(float x, float y) {
    game.Window().Inject(Platform::PointerEvent{Platform::PointerEvent::Phase::Down, 0, x, y});
    Step(TAP_FRAMES);
    game.Window().Inject(Platform::PointerEvent{Platform::PointerEvent::Phase::Up, 0, x, y});
    Step();
}

void Driver::Drag(float fromX, float fromY, float toX, float toY) {
    game.Window().Inject(Platform::PointerEvent{Platform::PointerEvent::Phase::Down, 0, fromX, fromY});
    Step();
    for (int i = 1; i <= DRAG_STEPS; ++i) {
        const float t = static_cast<float>(i) / DRAG_STEPS;
        game.Window().Inject(Platform::PointerEvent{Platform::PointerEvent::Phase::Move, 0, fromX + (toX - fromX) * t,
                                                    fromY + (toY - fromY) * t});
        Step();
    }
    game.Window().Inject(Platform::PointerEvent{Platform::PointerEvent::Phase::Up, 0, toX, toY});
    Step();
}

void Driver::OpenLevel(const std::function<void()>& load) {
    WaitForStillScreen();
    levelStarted = false;
    won = false;
    lost = false;
    if (Runtime::LevelManager::Instance()) {
        load();
    } else if (Runtime::Loading* curtain = Runtime::Loading::Instance()) {
        curtain->LoadScene(Runtime::UILevel::LEVEL_SCENE, [load] {
            if (Runtime::LevelManager::Instance()) {
                load();
            }
        });
    } else {
        throw Failure("there is no loading curtain to open the level with");
    }
    // A stored level can end as soon as it is back: one left after the clear that reached its target is won at once.
    WaitForLevel(LevelEnd::Ends);
}

void Driver::WaitForStillScreen() {
    // A player opens a level from a screen at rest. A level loaded while the curtain changes scenes would go with the
    // scene that is leaving, and one loaded under the curtain of a retry or a next level is replaced by that level.
    // A popup on its way out may still send the player on once it has gone: an ad closed after the pause popup's
    // home answers a frame later, and only then does the curtain start for home. So the screen must stay at rest,
    // with no curtain and no popup coming or going, for a moment longer than a player could tap in.
    constexpr int STILL_FRAMES = 10;
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    int still = 0;
    for (int frame = 0; frame < limit && still < STILL_FRAMES; ++frame) {
        if (won || lost) {
            CloseLevelEnd();
            won = false;
            lost = false;
            still = 0;
            continue;
        }
        const Runtime::Loading* curtain = Runtime::Loading::Instance();
        const bool moving =
            (curtain && (curtain->Busy() || curtain->Covering())) || !Engine::UI::EventSystem::Enabled();
        still = moving ? 0 : still + 1;
        Step();
    }
}

void Driver::CloseLevelEnd() {
    // The end of a level plays on for a while after the last move, and its popup would open over the next level: it
    // is let come up, then closed, as a player closes it to go on.
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    for (int frame = 0; frame < limit && (Inspect::PopUps().empty() || !Inspect::InputFree()); ++frame) {
        Step();
    }
    Inspect::ClosePopUps();
    Step();
}

void Driver::WaitForLevel(LevelEnd end) {
    // A won level keeps its input blocked: nothing more can be placed on it.
    if (won && end == LevelEnd::Fails) {
        throw Failure("the level is won");
    }
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    for (int frame = 0; frame < limit; ++frame) {
        const auto* manager = Runtime::LevelManager::Instance();
        if (levelStarted && manager && manager->GetBoardEntity() && Inspect::InputFree()) {
            return;
        }
        if (end == LevelEnd::Ends && (won || lost)) {
            return;
        }
        Step();
    }
    const std::vector<std::string> holders = Inspect::InputHolders();
    throw Failure(fmt::format("the level did not take input within {} s: scene {}, popups [{}], input {}",
                              UNTIL_LIMIT_SECONDS, Engine::Scene::Name(), fmt::join(Inspect::PopUps(), ", "),
                              holders.empty() ? "free" : fmt::format("held back: {}", fmt::join(holders, "; "))));
}

void Driver::WaitUntilSettled() {
    // Settled: no check runs, no tile is held by an animation or still opening, and the spawn boxes have finished
    // appearing. A tile that has begun to open takes a stack a moment later: the board may have no other room, and
    // the level is not lost for it.
    constexpr int QUIET_FRAMES = 20;
    const auto opening = [](const Runtime::TileEntity& tile) {
        const auto* lockable = dynamic_cast<const Runtime::ILockableTile*>(&tile);
        return lockable && lockable->IsUnlocking();
    };
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    int quiet = 0;
    for (int frame = 0; frame < limit && quiet < QUIET_FRAMES; ++frame) {
        const auto* manager = Runtime::LevelManager::Instance();
        const auto* board = manager ? manager->GetBoardEntity() : nullptr;
        const bool busy =
            !manager || manager->IsLock() || Runtime::MoveBoundingBox::isMoving ||
            (board && std::any_of(board->TileEntities.begin(), board->TileEntities.end(),
                                  [&](const auto& tile) { return tile && (tile->IsBlocking() || opening(*tile)); }));
        quiet = busy ? 0 : quiet + 1;
        Step();
    }
    if (quiet < QUIET_FRAMES) {
        // What still holds the board, so that a hang names its cause.
        const auto* manager = Runtime::LevelManager::Instance();
        const auto* board = manager ? manager->GetBoardEntity() : nullptr;
        std::vector<std::string> held;
        if (manager && manager->IsLock()) {
            held.push_back(manager->MergeState());
        }
        if (Runtime::MoveBoundingBox::isMoving) {
            held.emplace_back("a stack is moving");
        }
        for (size_t i = 0; board && i < board->TileEntities.size(); ++i) {
            const auto& tile = board->TileEntities[i];
            if (tile && tile->IsBlocking()) {
                std::vector<std::string> keys;
                for (const Runtime::PlacingBlockKey key : tile->PlacingBlocker.Blocks()) {
                    const char* name = boost::describe::enum_to_string(key, nullptr);
                    keys.emplace_back(name ? name : "?");
                }
                held.push_back(fmt::format("tile {} {} held by {}", i, tile->ToString(), fmt::join(keys, "+")));
            }
            if (tile && opening(*tile)) {
                held.push_back(fmt::format("tile {} {} still opens", i, tile->ToString()));
            }
        }
        throw Failure(
            fmt::format("the board did not settle within {} s: {}", UNTIL_LIMIT_SECONDS, fmt::join(held, "; ")));
    }
}

void Driver::WaitForCamera() {
    // A finger aims at a tile once the board holds still.
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    for (int frame = 0; frame < limit && Inspect::CameraMoving(); ++frame) {
        Step();
    }
    if (Inspect::CameraMoving()) {
        throw Failure(fmt::format("the camera was still moving after {} s", UNTIL_LIMIT_SECONDS));
    }
}

Engine::Vector2 Driver::TileScreen(int tile) const {
    const Bot::View view = Bot::Look();
    if (tile < 0 || tile >= static_cast<int>(view.tiles.size())) {
        throw Failure(fmt::format("there is no tile {}", tile));
    }
    return view.tiles[tile].screen;
}

void Driver::Place(int box, int tile) {
    WaitForLevel();
    const Bot::View view = Bot::Look();
    if (box < 0 || box >= static_cast<int>(view.boxes.size()) || view.boxes[box].empty) {
        throw Failure(fmt::format("there is no stack in box {}", box));
    }
    // A popup that opens on its own, as an announcement does a moment into a level, takes the drag instead; a
    // player would close it first.
    const Engine::Object* under = Engine::UI::HitTest(view.boxes[box].screen);
    if (!under || !under->GetComponent<Runtime::InputInGame>()) {
        const std::vector<std::string> popUps = Inspect::PopUps();
        throw Failure(fmt::format("{} covers box {}",
                                  !popUps.empty() ? popUps.back()
                                  : under         ? under->Name()
                                                  : "nothing",
                                  box));
    }
    if (tile < 0 || tile >= static_cast<int>(view.tiles.size())) {
        throw Failure(fmt::format("there is no tile {}", tile));
    }
    const Engine::Vector2 from = view.boxes[box].screen;
    const Engine::Vector2 to = view.tiles[tile].screen;
    const auto* manager = Runtime::LevelManager::Instance();
    const Runtime::LevelProgress* progress = manager ? &manager->Progress() : nullptr;
    const int movesBefore = progress ? progress->MoveCount() : 0;
    const int settledBefore = settledBoards;
    Drag(from.x, from.y, to.x, to.y);
    if (!progress || progress->MoveCount() == movesBefore) {
        throw Failure(fmt::format("the stack of box {} did not go onto tile {}", box, tile));
    }
    const int limit = static_cast<int>(UNTIL_LIMIT_SECONDS / FRAME_SECONDS);
    for (int frame = 0; frame < limit && settledBoards == settledBefore; ++frame) {
        Step();
    }
    WaitUntilSettled();
    // The settled board is written on a worker; a `kill` that follows finds it on the device.
    Runtime::LevelManager::FlushStore();
}

std::string Driver::SavedBoard() {
    auto* manager = Runtime::LevelManager::Instance();
    if (!manager || !manager->GetBoardEntity()) {
        throw Failure("no level is in progress");
    }
    // A query changes nothing: the board is read as it would be stored, and nothing is written.
    boost::json::value saved = boost::json::parse(Runtime::WriteSaved(*manager->ToSaved()));
    if (auto* object = saved.if_object()) {
        object->erase("duration");
    }
    return Engine::Json::Serialize(saved);
}

void Driver::Autoplay(std::optional<int> limit) {
    constexpr int MOVE_LIMIT = 1000;
    if (!Runtime::LevelManager::Instance()) {
        throw Failure("no level is in progress");
    }
    const int most = limit.value_or(MOVE_LIMIT);
    int moves = 0;
    while (!won && !lost && moves < most) {
        const auto move = Bot::Choose(Bot::Look());
        if (!move) {
            break;
        }
        Place(move->box, move->tile);
        ++moves;
    }
    boost::json::object result;
    // A level that goes on past the moves that were asked for is a game not won; one with no move left is a fault.
    const bool unfinished = !won && !lost && limit && moves == most;
    result["result"] = won ? "won" : lost ? "lost" : unfinished ? "unfinished" : "none";
    result["moves"] = moves;
    Print(Engine::Json::Serialize(result));
    if (!won && !lost && !unfinished) {
        throw Failure(fmt::format("the level neither ended nor left a move after {} moves", moves));
    }
}

void Driver::CheckBalances() const {
    const auto& data = UserDataManager::Instance().clientData.gameData;
    const std::pair<const char*, int> amounts[] = {
        {"coin", data.coin},       {"heartCount", data.heartData.heartCount},
        {"hammer", data.hammer},   {"swap", data.swap},
        {"refresh", data.refresh}, {"undo", data.undo},
        {"rainbow", data.rainbow}, {"brick", data.brick},
    };
    for (const auto& [name, amount] : amounts) {
        if (amount < 0) {
            throw Failure(fmt::format("the player record holds {} {}", amount, name));
        }
    }
}

void Driver::OpenAnyLevel(int number) {
    // From any scene, as `level` does, but never across a scene load that the player has begun.
    const Runtime::Loading* curtain = Runtime::Loading::Instance();
    if ((!Runtime::LevelManager::Instance() && !curtain) || (curtain && curtain->Busy())) {
        return;
    }
    OpenLevel([number] {
        if (auto* manager = Runtime::LevelManager::Instance()) {
            manager->LoadLevel(number);
        }
    });
}

void Driver::Monkey(long actions) {
    enum Action {
        TapAnywhere,
        TapButton,
        DragAnywhere,
        PlaceStack,
        TapTile,
        DragTile,
        Wait,
        PauseResume,
        SkipClock,
        Resize,
        Outage,
        Level,
        ACTION_COUNT
    };
    static constexpr std::array<const char*, ACTION_COUNT> NAMES = {"tap",      "button",    "drag",   "place",
                                                                    "tap-tile", "drag-tile", "wait",   "pause",
                                                                    "skip",     "resize",    "outage", "level"};
    // How often each comes, out of the sum: mostly what a player's fingers do.
    static constexpr std::array<int, ACTION_COUNT> WEIGHTS = {30, 25, 8, 12, 5, 4, 5, 3, 2, 2, 1, 2};
    std::discrete_distribution<int> pick(WEIGHTS.begin(), WEIGHTS.end());
    std::array<long, ACTION_COUNT> counts{};
    std::set<std::string> scenes;
    std::set<std::string> popUps;
    // What a failure names, besides itself.
    constexpr size_t RECENT_ACTIONS = 8;
    std::deque<std::string> recent;
    auto uniform = [this](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(monkeyRandom);
    };
    auto below = [this](size_t count) {
        return static_cast<int>(std::uniform_int_distribution<size_t>(0, count - 1)(monkeyRandom));
    };
    watchBlocked = true;
    blockedFrames = 0;
    for (long done = 0; done < actions && !game.QuitRequested(); ++done) {
        const auto action = static_cast<Action>(pick(monkeyRandom));
        const auto [width, height] = game.Window().DrawableSize();
        const Bot::View view = Bot::Look();
        try {
            switch (action) {
            case TapAnywhere:
                Tap(uniform(0, static_cast<float>(width)), uniform(0, static_cast<float>(height)));
                break;
            case TapButton:
                if (const auto buttons = Inspect::Buttons(); !buttons.empty()) {
                    if (const auto target = Inspect::TapTarget(buttons[below(buttons.size())])) {
                        Tap(target->center.x, target->center.y);
                    }
                }
                break;
            case DragAnywhere:
                Drag(uniform(0, static_cast<float>(width)), uniform(0, static_cast<float>(height)),
                     uniform(0, static_cast<float>(width)), uniform(0, static_cast<float>(height)));
                break;
            case PlaceStack:
                if (!view.boxes.empty() && !view.tiles.empty()) {
                    const Engine::Vector2 from = view.boxes[below(view.boxes.size())].screen;
                    const Engine::Vector2 to = view.tiles[below(view.tiles.size())].screen;
                    Drag(from.x, from.y, to.x, to.y);
                }
                break;
            case TapTile:
                if (!view.tiles.empty()) {
                    const Engine::Vector2 at = view.tiles[below(view.tiles.size())].screen;
                    Tap(at.x, at.y);
                }
                break;
            case DragTile:
                if (!view.tiles.empty()) {
                    const Engine::Vector2 from = view.tiles[below(view.tiles.size())].screen;
                    const Engine::Vector2 to = view.tiles[below(view.tiles.size())].screen;
                    Drag(from.x, from.y, to.x, to.y);
                }
                break;
            case Wait:
                Driver::Wait(uniform(FRAME_SECONDS, MONKEY_LONGEST_WAIT_SECONDS));
                break;
            case PauseResume:
                game.Window().Inject(Platform::WindowEvent{Platform::WindowChange::Minimised});
                Driver::Wait(uniform(FRAME_SECONDS, 1));
                game.Window().Inject(Platform::WindowEvent{Platform::WindowChange::Restored});
                Step();
                break;
            case SkipClock:
                Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(
                    std::uniform_real_distribution<double>(1, MONKEY_LONGEST_SKIP_SECONDS)(monkeyRandom)));
                Step();
                break;
            case Resize: {
                const auto [newWidth, newHeight] = MONKEY_SIZES[below(MONKEY_SIZES.size())];
                game.Window().SetSize(newWidth, newHeight);
                Step();
                break;
            }
            case Outage:
                if (!Net::NetMonobehavior::IsNull()) {
                    Net::NetMonobehavior::Instance().DisconnectServer();
                }
                Step();
                break;
            case Level: {
                const int number = 1 + below(MONKEY_LEVELS);
                try {
                    OpenAnyLevel(number);
                } catch (const Failure& failure) {
                    throw Failure(fmt::format("level {}: {}", number, failure.what()));
                }
                break;
            }
            case ACTION_COUNT:
                break;
            }
            CheckBalances();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("monkey action {} ({}) after [{}]: {}", done + 1, NAMES[action],
                                      fmt::join(recent, ", "), failure.what()));
        }
        if (recent.size() == RECENT_ACTIONS) {
            recent.pop_front();
        }
        recent.emplace_back(fmt::format("{} on {}", NAMES[action], Engine::Scene::Name()));
        ++counts[action];
        scenes.insert(Engine::Scene::Name());
        for (const std::string& popUp : Inspect::PopUps()) {
            popUps.insert(popUp);
        }
    }
    watchBlocked = false;
    boost::json::object report;
    long total = 0;
    boost::json::object byAction;
    for (int i = 0; i < ACTION_COUNT; ++i) {
        byAction[NAMES[i]] = counts[i];
        total += counts[i];
    }
    report["actions"] = total;
    report["byAction"] = std::move(byAction);
    report["scenes"] = boost::json::array(scenes.begin(), scenes.end());
    report["popups"] = boost::json::array(popUps.begin(), popUps.end());
    Print(Engine::Json::Serialize(report));
}

void Driver::Print(const std::string& json) {
    std::cout << json << std::endl;
}

void Driver::Execute(const std::vector<std::string>& words) {
    const std::string& command = words.front();
    if (command == "wait") {
        Require(words, 2, "wait SECONDS");
        Wait(Number(words[1]));
    } else if (command == "until") {
        Require(words, 2, "until NAME");
        Until(words[1]);
    } else if (command == "until-text") {
        if (words[1].empty()) {
            throw Failure("usage: until-text TEXT");
        }
        UntilText(words[1]);
    } else if (command == "until-pictures") {
        Require(words, 1, "until-pictures");
        UntilPictures();
    } else if (command == "until-stored") {
        // The record's writes go to the device on a worker, so a `kill` just after a change could come before its
        // write: a script that means the change to outlive the kill waits for it first.
        Require(words, 1, "until-stored");
        if (!UserDataManager::Instance().Flush()) {
            throw Failure("the player record's writes did not finish");
        }
    } else if (command == "tap" && words.size() == 3) {
        Tap(Number(words[1]), Number(words[2]));
    } else if (command == "tap") {
        Require(words, 2, "tap NAME, or tap X Y");
        TapNamed(words[1]);
    } else if (command == "tap-until") {
        Require(words, 3, "tap-until NAME TEXT");
        TapUntilText(words[1], words[2]);
    } else if (command == "drag") {
        Require(words, 5, "drag X1 Y1 X2 Y2");
        Drag(Number(words[1]), Number(words[2]), Number(words[3]), Number(words[4]));
    } else if (command == "type") {
        game.Window().Inject(Platform::TextEvent{words[1]});
        Step();
    } else if (command == "compose") {
        // An input method's text in progress; `compose` alone ends it without a commit.
        game.Window().Inject(Platform::CompositionEvent{words.size() > 1 ? words[1] : ""});
        Step();
    } else if (command == "key") {
        static const std::map<std::string, Platform::Key, std::less<>> KEYS = {
            {"enter", Platform::Key::Enter}, {"escape", Platform::Key::Back}, {"backspace", Platform::Key::Backspace}};
        Require(words, 2, "key enter|escape|backspace");
        const auto key = KEYS.find(words[1]);
        if (key == KEYS.end()) {
            throw Failure("usage: key enter|escape|backspace");
        }
        game.Window().Inject(Platform::KeyEvent{key->second});
        Step();
    } else if (command == "expect" || command == "expect-no") {
        if (words[1].empty()) {
            throw Failure(fmt::format("usage: {} TEXT", command));
        }
        const auto texts = Inspect::Texts();
        const bool found = std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(words[1]) != std::string::npos;
        });
        if (found != (command == "expect")) {
            throw Failure(found ? fmt::format("a label shows \"{}\"", words[1])
                                : fmt::format("no label shows \"{}\"", words[1]));
        }
    } else if (command == "pause" || command == "resume") {
        Require(words, 1, command.c_str());
        game.Window().Inject(Platform::WindowEvent{command == "pause" ? Platform::WindowChange::Minimised
                                                                      : Platform::WindowChange::Restored});
        Step();
    } else if (command == "skip") {
        Require(words, 2, "skip SECONDS");
        Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(Number(words[1])));
        Step();
    } else if (command == "kill") {
        // As the system ends an app: at once, with no quit, no save and no flush of what is queued.
        Require(words, 1, "kill");
        std::cout.flush();
        std::_Exit(0);
    } else if (command == "shot") {
        Require(words, 2, "shot FILE");
        game.Capture().SavePng(words[1]);
    } else if (command == "scene") {
        // The gallery and other driver-only scenes are reached this way; players reach scenes by tapping.
        Require(words, 2, "scene NAME");
        Engine::Scene::Load(words[1]);
        Step();
        if (Engine::Scene::Name() != words[1]) {
            throw Failure(fmt::format("the scene \"{}\" did not load", words[1]));
        }
    } else if (command == "record") {
        Require(words, 1, "record");
        Print(Engine::Json::ToText(UserDataManager::Instance().clientData));
    } else if (command == "set") {
        Require(words, 3, "set PATH JSON");
        SetMember(words[1], words[2]);
        Step();
    } else if (command == "pref" && words.size() == 3) {
        // A player who has been here before: tutorials and announcements already seen, say. A quoted value is a
        // text (a device's id).
        if (const std::string& value = words[2]; value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            Platform::Preferences::Shared().SetString(words[1], value.substr(1, value.size() - 2));
        } else {
            Platform::Preferences::Shared().SetInt(words[1], static_cast<int>(Number(value)));
        }
        Step();
    } else if (command == "pref") {
        Require(words, 2, "pref KEY, or pref KEY NUMBER|\"TEXT\"");
        Print(Engine::Json::Serialize(Preference(words[1])));
    } else if (command == "level") {
        Require(words, 2, "level N");
        const int number = static_cast<int>(Number(words[1]));
        OpenLevel([number] { Runtime::LevelManager::Instance()->LoadLevel(number); });
    } else if (command == "level-file") {
        Require(words, 2, "level-file FILE");
        std::ifstream file(words[1]);
        if (!file) {
            throw Failure(fmt::format("cannot read \"{}\"", words[1]));
        }
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto level = Runtime::ReadLevelFile(text, words[1]);
        OpenLevel([level] { Runtime::LevelManager::Instance()->LoadTestLevel(level); });
    } else if (command == "place") {
        Require(words, 3, "place BOX TILE");
        Place(static_cast<int>(Number(words[1])), static_cast<int>(Number(words[2])));
    } else if (command == "tap-tile") {
        Require(words, 2, "tap-tile TILE");
        WaitForCamera();
        const Engine::Vector2 at = TileScreen(static_cast<int>(Number(words[1])));
        Tap(at.x, at.y);
    } else if (command == "drag-tile") {
        Require(words, 3, "drag-tile FROM TO");
        WaitForCamera();
        const Engine::Vector2 from = TileScreen(static_cast<int>(Number(words[1])));
        const Engine::Vector2 to = TileScreen(static_cast<int>(Number(words[2])));
        Drag(from.x, from.y, to.x, to.y);
    } else if (command == "board") {
        Require(words, 1, "board");
        lastBoard = SavedBoard();
        Print(lastBoard);
    } else if (command == "expect-board") {
        // The board saved by the last `board`, found again: after a reload, say.
        Require(words, 1, "expect-board");
        if (const std::string now = SavedBoard(); now != lastBoard) {
            throw Failure(fmt::format("the board is now {}", now));
        }
    } else if (command == "resize") {
        Require(words, 3, "resize WIDTH HEIGHT");
        game.Window().SetSize(static_cast<int>(Number(words[1])), static_cast<int>(Number(words[2])));
        Step();
    } else if (command == "outage") {
        // The server drops the connection; the game finds its way back on its own.
        Require(words, 1, "outage");
        if (!Net::NetMonobehavior::IsNull()) {
            Net::NetMonobehavior::Instance().DisconnectServer();
        }
        Step();
    } else if (command == "monkey") {
        Require(words, 2, "monkey ACTIONS");
        Monkey(static_cast<long>(Number(words[1])));
    } else if (command == "autoplay" && words.size() == 2) {
        Autoplay(static_cast<int>(Number(words[1])));
    } else if (command == "autoplay") {
        Require(words, 1, "autoplay, or autoplay MOVES");
        Autoplay(std::nullopt);
    } else if (command == "screen") {
        Require(words, 1, "screen");
        boost::json::object screen;
        screen["scene"] = Engine::Scene::Name();
        boost::json::array popUps;
        for (const std::string& popUp : Inspect::PopUps()) {
            popUps.emplace_back(popUp);
        }
        screen["popups"] = std::move(popUps);
        boost::json::array texts;
        for (const std::string& text : Inspect::Texts()) {
            texts.emplace_back(text);
        }
        screen["texts"] = std::move(texts);
        boost::json::array buttons;
        for (const std::string& button : Inspect::Buttons()) {
            buttons.emplace_back(button);
        }
        screen["buttons"] = std::move(buttons);
        screen["blocked"] = !Inspect::InputFree();
        Print(Engine::Json::Serialize(screen));
    } else {
        throw Failure(fmt::format("\"{}\" is not a command", command));
    }
}

}  // namespace Tavimo

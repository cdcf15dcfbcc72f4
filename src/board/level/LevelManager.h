#pragma once

#include "board/level/BoardParts.h"
#include "board/level/BoardSignals.h"
#include "board/level/Level.h"
#include "board/level/LevelProgress.h"
#include "board/level/SavedLevelValidator.h"
#include "board/requirements/LevelRequirementManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Sequence.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"
#include "platform/Time.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Tavimo::Runtime {

class BoardEntity;
class TileEntity;

enum class LoseState { NONE = 0, OutOfSpace = 1, OutOfMove = 2 };

/// Runs the board of the level scene: turns a level number into a running board, owns the merge-and-clear loop,
/// keeps the one-step undo snapshot and writes or deletes the stored progress. The progress is stored each time the
/// board settles, on pause, on going home, and whenever the player's record changes for the level (`SaveSpent`), so
/// that the two agree and a killed game loses at most the move under way. The board is read on the main thread and
/// written on a worker of its own, in order; a read of the store waits for the writes before it.
///
/// A load goes: stored progress read and checked, level record loaded, target and move limit set, goals made,
/// `LevelSignal` broadcast, and only then board and spawn area built. Every load, undo included, first destroys the
/// previous board and spawn area with every tween that points into them, stops the check routine and empties its
/// queue and flags, and disposes the previous goals.
///
/// The merge loop: `QueueCheck` queues a changed tile and starts the routine, which slides matching stacks together
/// along each colour cluster, clears runs of ten or more, lets end-of-turn tiles act, repeats until nothing changes
/// and then broadcasts `BoardSignal`. The model changes as each action is built, so the board can be saved at any
/// moment; a restored board is checked once, so a save taken in mid-merge settles after the restore.
///
/// The level's score and moves live in its `Progress()` record, which the rules read and the HUD shows. The session
/// counts each clear as its tile announces it, having subscribed when it was made, before any view of the score; the
/// spawn area counts the moves.
class LevelManager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<LevelManager> {
public:
    static constexpr float JUMP_SECONDS = 0.5f;
    static constexpr float JUMP_POWER = 2;
    static constexpr int EXTRA_CYCLE = 100;
    static constexpr const char* EXTRA_LEVEL_KEY = "EXTRA_LEVEL";
    static constexpr const char* EXTRA_NAME = "Extra";

    virtual void LoadLevel(int levelIndex);
    void LoadTestLevel(std::shared_ptr<Level> testLevel);
    /// Stores the level in progress; nothing before the first load, nor once the level was left by `Clear` (a
    /// pause on the way home would store it again). A lost level is stored without the flag that lets the player
    /// enter it without a life.
    virtual void Save();
    /// The level in progress as `Save` would store it, changing nothing; none before the first load.
    std::optional<Level::Saved> ToSaved() const;
    /// Waits until the stored progress has been written (the writes are short). Returns whether it was.
    static bool FlushStore();
    /// Stores the level at once after the player's record has changed for it: a booster spent once its effect is
    /// on the board, a second chance or more moves given. The record is saved as it changes; a level stored only on
    /// pause would let a crash take the board back to before what was paid for. A test level is no part of the
    /// player's progress and is not stored here.
    void SaveSpent();
    /// Disposes the goals and deletes the stored progress.
    virtual void Clear();
    void SaveToUndo();
    /// False, changing nothing, without a snapshot.
    bool LoadUndo();
    bool CheckCanUndo() const { return undoSaved != nullptr; }
    /// Drops the snapshot, so that what was paid for on the board cannot be taken back, and raises `UndoDropped`.
    void ClearUndoSaved();
    /// The snapshot was dropped while the level plays on: the undo button shows that nothing can be undone.
    static inline Engine::Notice<> UndoDropped;
    /// A check routine runs: boosters wait.
    bool IsLock() const { return checking; }
    /// Where the merge loop stands, in words: its step, what that step waits for, whether its routine still runs
    /// and how many tiles are queued. For the report of a board that does not settle.
    std::string MergeState() const;
    void QueueCheck(TileEntity& tile);
    void OnWin();
    /// Counts the loss the player accepted in the player record.
    void OnConfirmLose(LoseState state);

    BoardEntity* GetBoardEntity() const;
    ISpawnArea* GetSpawnerEntity() const;
    LevelRequirementManager* GetLevelRequirementManager() const { return levelRequirementManager.get(); }
    const std::string& CurrentLevelName() const { return currentLevelName; }
    int CurrentLevelIndex() const { return currentLevelIndex; }
    int CurrentAssetLevelIndex() const { return currentAssetLevelIndex; }
    /// On the game's clock, moved back by the play time already stored.
    Platform::DateTime StartTime() const { return startTime; }
    int TotalHexRequired() const { return totalHexRequired; }
    /// 0 or less: no limit.
    int MaxMoves() const { return maxMoves; }
    static int ExtraLevel();
    static void SetExtraLevel(int value);
    /// "key_config_" + level-config version + "_app_" + application version + "_level_".
    static std::string PrefixLevel();
    /// The loaded level record.
    const Level* CurrentLevel() const { return level.get(); }
    /// The score and moves of the level in progress; empty before the first load.
    const LevelProgress& Progress() const { return progress; }
    LevelProgress& Progress() { return progress; }

    /// The move limit in force for a level, from the configuration; in single precision as the rules say.
    static int ComputeMaxMoves(const Level& level);

    /// Counters of the level in progress.
    int reviveWithCoin = 0;
    int reviveWithAds = 0;
    int moreMovesWithCoin = 0;
    int moreMovesWithAds = 0;

    /// While set, checks are refused; a win sets it and every load clears it.
    bool stopCheckQueue = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void LoadLevel(std::shared_ptr<Level> level, std::shared_ptr<Level::Saved> saved, bool isUndo);
    void SetCurrentLevelName(std::string name) { currentLevelName = std::move(name); }
    bool IsValid(const Level& level, const Level::Saved* saved) const;

    LevelSignal levelSignal;

    /// Destroys board and spawn area and ends everything that works on them.
    void TearDown();

private:
    /// Counts a clear, and tells those who follow the score.
    void OnStartEat(const StartEatSignal& signal);
    Level::Saved Snapshot() const;
    std::shared_ptr<Level> LoadFromSource(int assetIndex) const;

    Engine::Routine StartToCheckAndClaimTile();
    Engine::Routine Claim();
    Engine::Routine EndTurn();
    void Jump(TileEntity& start, TileEntity& end, float duration);
    void Settle();

    // Scene data.
    Engine::Vector3 levelPosition{0, 0, 0};
    std::string hexPrefab = "Hex Piece";
    std::string spawnerCreatorPrefab;
    Engine::Audio flipAudio;
    Engine::Ref<IBoardView> gameViewManager;

    // Set by each load.
    Engine::Ref<BoardEntity> boardEntity;
    Engine::Ref<Engine::Object> spawnerObject;
    std::unique_ptr<LevelRequirementManager> levelRequirementManager;
    std::shared_ptr<Level> level;
    std::string currentLevelName;
    int currentLevelIndex = 0;
    int currentAssetLevelIndex = 0;
    Platform::DateTime startTime;
    int totalHexRequired = 0;
    int maxMoves = 0;
    LevelProgress progress;
    ScoreSignal scoreSignal;

    bool needSaveUndo = false;
    bool isTestLevel = false;
    bool cleared = false;  // left without being stored, until the next load
    std::shared_ptr<Level::Saved> undoSaved;

    // The merge loop.
    enum class MergeStep { Idle, TileFree, PairFree, Jump, Claim, EndTurn };
    /// What the loop waits for now, and the tiles it waits on (-1: none).
    void Await(MergeStep step, int first = -1, int second = -1);
    std::deque<Engine::Ref<TileEntity>> needCheckTileEntities;
    Engine::RoutineHandle checkCoroutine;
    uint64_t checkRuns = 0;  // checks started, to tell whether one started inside another's first step
    bool checking = false;
    bool claiming = false;
    bool jumping = false;
    bool effecting = false;
    Engine::Sequence jummSeq;
    Engine::Sequence clearsSeq;
    Engine::Sequence actionsSeq;
    MergeStep mergeStep = MergeStep::Idle;
    int mergeFirst = -1;
    int mergeSecond = -1;
    /// Since the check began: a long chain is told apart from a stuck one.
    int mergeJumps = 0;
    int mergeClears = 0;

    BoardSignal boardSignal;
    SavedLevelValidator savedLevelValidator;

    DESCRIBE(LevelManager, (), (levelPosition, hexPrefab, spawnerCreatorPrefab, flipAudio, gameViewManager))
};

}  // namespace Tavimo::Runtime

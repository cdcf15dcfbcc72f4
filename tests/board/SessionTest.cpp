/*
 * Drives LevelManager through loading, saving, resuming, undoing and losing a level, and checks
 * the board, the signals and the stored preferences that result. The fixture puts its own level
 * source in place before any manager loads, so unless a test swaps it, each level number gives the
 * same small ring of four tiles. Each load adds a LevelSignal to levels, and each settled check
 * adds one to boardSignals. Some tests write a save straight into the preferences under the
 * manager's key, to resume from a state that is hard to reach by play.
 */
#include "BoardFixture.h"
#include "board/level/LevelSource.h"
#include "engine/signals/Signals.h"
#include "framework/services/Service.h"
#include "net/BuildConstant.h"
#include "net/data/Database.h"
#include "platform/Preferences.h"

namespace Tavimo::Runtime {
namespace {

using enum HexColor;

/// Hands out one level for every number and notes the numbers asked for.
class OneLevel : public ILevelAsset {
public:
    using DefaultService = LoadLevelAssetFromAddressable;
    // Runs on each Load, and a test may swap it before loading. It must be set by then, as calling
    // an empty std::function throws.
    std::function<std::shared_ptr<Level>()> make;
    // Holds the index that reached the source, which can differ from the level number given to
    // LoadLevel.
    std::vector<int> asked;
    std::shared_ptr<Level> Load(int index) override {
        asked.push_back(index);
        return make();
    }
};

class SessionTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        source.make = [] {
            // Four tiles in a ring of links: 0-1, 1-2, 2-3, 3-0.
            return MakeLevel({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{1, 3}, {0, 2}, {1, 3}, {2, 0}}, "7");
        };
        // The service is given the address of a member, so TearDown has to take it out again
        // before this fixture is destroyed.
        Brackwell::Runtime::Service<ILevelAsset>::Set(&source);
        Engine::Signals::Subscribe<LevelSignal>(listener,
                                                [this](const LevelSignal& signal) { levels.push_back(signal); });
        Engine::Signals::Subscribe<BoardSignal>(listener, [this](const BoardSignal&) { ++boardSignals; });
    }
    void TearDown() override {
        Brackwell::Runtime::Service<ILevelAsset>::Set(nullptr);
        BoardFixture::TearDown();
    }

    // Returns a copy in tile order, which can still be compared after the manager and its board
    // are gone. The last colour of each list is the top of the stack.
    static std::vector<std::vector<HexColor>> Board(LevelManager& manager) {
        std::vector<std::vector<HexColor>> colours;
        for (const auto& tile : manager.GetBoardEntity()->TileEntities) {
            colours.push_back(tile->Colors());
        }
        return colours;
    }

    OneLevel source;
    Engine::Tracked listener;
    std::vector<LevelSignal> levels;
    int boardSignals = 0;
};

TEST_F(SessionTest, AStoredLevelComesBackAsItWasLeft) {
    LevelManager& manager = MakeManager();
    manager.LoadLevel(7);
    Stack(manager, 0, {RED, BLUE});
    Stack(manager, 2, {GREEN});
    manager.Progress().AddScore(30);
    manager.Progress().SetMoveCount(4);
    manager.reviveWithCoin = 1;
    manager.Save();
    EXPECT_TRUE(LevelCacheSupervisor::HasSave());
    const auto before = Board(manager);

    // With the first manager destroyed and a frame run, the values checked below cannot come from
    // its members; they have to come from what Save stored.
    Engine::Scene::Destroy(manager.GetObject());
    Frames(1);
    LevelManager& again = MakeManager();
    again.LoadLevel(7);
    EXPECT_EQ(Board(again), before);
    // One signal for each of the two loads. It has to be an ASSERT because levels[1] is read next.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].score, 30);
    EXPECT_EQ(levels[1].move, 4);
    EXPECT_FALSE(levels[1].isUndo);
    EXPECT_EQ(again.reviveWithCoin, 1);

    // Clear has to remove both the mark that a save exists and the stored text under the level's
    // key.
    again.Clear();
    EXPECT_FALSE(LevelCacheSupervisor::HasSave());
    EXPECT_FALSE(Platform::Preferences::Shared().HasKey(LevelManager::PrefixLevel() + "7"));
}

// Saved in the middle of a merge, the board was full for a moment; it is not a lost board: it resumes and settles.
TEST_F(SessionTest, ASaveTakenInMidMergeOnAFullBoardResumesAndSettles) {
    LevelManager& manager = MakeManager();
    manager.LoadLevel(7);
    // Tiles 0 and 1 are linked and each carries five reds on top. The ten reds meet and are
    // cleared, which leaves the blue and the green below them. With tiles 2 and 3 filled as well,
    // no tile is free while this goes on.
    Stack(manager, 0, {BLUE, RED, RED, RED, RED, RED});
    Stack(manager, 1, {GREEN, RED, RED, RED, RED, RED});
    Stack(manager, 2, {YELLOW});
    Stack(manager, 3, {VIOLET});
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    ASSERT_TRUE(manager.IsLock());
    // The score marks the save: a fresh start would report 0, a resumed one reports 5.
    manager.Progress().AddScore(5);
    manager.Save();  // the jump is built: the model has moved, the pieces are still in the air

    Engine::Scene::Destroy(manager.GetObject());
    Frames(1);
    LevelManager& again = MakeManager();
    again.LoadLevel(7);
    EXPECT_EQ(again.GetBoardEntity()->Name(), "7");
    EXPECT_EQ(levels.back().score, 5);  // the stored progress was taken, not dropped as a lost board
    Settle(again);
    EXPECT_EQ(Board(again), (std::vector<std::vector<HexColor>>{{BLUE}, {GREEN}, {YELLOW}, {VIOLET}}));
    // The first manager was destroyed before its merge settled, so the one signal comes from the
    // resumed board.
    EXPECT_EQ(boardSignals, 1);

    // A full board with nothing left to merge is lost: its progress is dropped and the level starts afresh.
    Level::Saved dead;
    dead.Id = "7";
    // All four entries point to the same Tile::Saved. That is enough here because the colours are
    // kept apart in stack, by tile index.
    dead.tiles.assign(4, std::make_shared<Tile::Saved>());
    // Red and blue alternate around the ring, so each link, 0-1, 1-2, 2-3 and 3-0, joins different
    // colours. The two reds on 0 and 2 are not linked, so no merge is possible.
    dead.stack[0] = {RED};
    dead.stack[1] = {BLUE};
    dead.stack[2] = {RED};
    dead.stack[3] = {BLUE};
    Platform::Preferences::Shared().SetString(LevelManager::PrefixLevel() + "7", WriteSaved(dead));
    again.LoadLevel(7);
    for (const auto& colours : Board(again)) {
        EXPECT_TRUE(colours.empty());
    }
}

// Stored progress that cannot be read is dropped as any other unusable save: the level starts fresh, and the next
// store replaces it.
TEST_F(SessionTest, UnreadableStoredProgressStartsTheLevelFresh) {
    Level::Saved good;
    good.Id = "7";
    good.tiles.assign(4, std::make_shared<Tile::Saved>());
    good.stack[0] = {RED};
    const std::string text = WriteSaved(good);
    const std::string badType = "\"$type\":\"Tavimo.Runtime.NoSuchTile+Saved\"";
    // Four kinds of damage: a save cut off halfway, an object whose first tile names an unknown
    // type, an unclosed array, and text that is no JSON at all.
    const std::string unreadable[] = {
        text.substr(0, text.size() / 2),
        text.substr(0, text.find("\"tiles\"")) + "\"tiles\":[{" + badType + "},{},{},{}]}",
        "[1, 2",
        "not json",
    };
    LevelManager& manager = MakeManager();
    for (const std::string& stored : unreadable) {
        SCOPED_TRACE(stored);
        // The same manager goes through all four, so each load also has to replace the board that
        // the one before it made.
        Platform::Preferences::Shared().SetString(LevelManager::PrefixLevel() + "7", stored);
        manager.LoadLevel(7);
        ASSERT_NE(manager.GetBoardEntity(), nullptr);
        for (const auto& colours : Board(manager)) {
            EXPECT_TRUE(colours.empty());
        }
        EXPECT_EQ(levels.back().score, 0);
        // Gives an error raised only in a later frame the chance to show before exceptions is
        // checked.
        Frames(2);
    }
    // Calling front() on an empty list would be undefined, but gtest evaluates the streamed part
    // only when the expectation fails, and then the list has an entry.
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    exceptions.clear();
}

// The play time stored with a level counts on when it is resumed, on the game's clock.
TEST_F(SessionTest, AResumedLevelCountsOnFromItsStoredPlayTime) {
    Platform::Clock::UseVirtual(Platform::DateTime(2026, 3, 2, 12));
    LevelManager& manager = MakeManager();
    manager.LoadLevel(7);
    Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(40));
    manager.Save();
    Platform::Clock::Advance(Platform::TimeSpan::FromHours(5));
    manager.LoadLevel(7);
    // Saved at 12:00:40 with 40 seconds played and loaded at 17:00:40, the level gets 17:00:00 as
    // its start. The five hours away do not count, and two seconds later the duration is 42.
    EXPECT_EQ(manager.StartTime(), Platform::Clock::Now() - Platform::TimeSpan::FromSeconds(40));
    Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(2));
    EXPECT_EQ(manager.ToSaved()->duration, 42);
    // The virtual clock is shared by the whole process, so it has to be switched back for the
    // tests that follow.
    Platform::Clock::UseReal();
}

TEST_F(SessionTest, UndoRestoresTheLastSettledBoardOnce) {
    LevelManager& manager = MakeManager();
    manager.LoadLevel(7);
    const auto startTime = manager.StartTime();
    Stack(manager, 0, {RED});
    manager.Progress().AddScore(12);
    // The snapshot holds one red on tile 0 and a score of 12. The stack put on tile 1 afterwards
    // is what the undo has to take back.
    manager.SaveToUndo();
    Stack(manager, 1, {RED, RED});
    manager.QueueCheck(*(*manager.GetBoardEntity())[1]);
    Frames(3);  // tweens in flight into the board that the undo destroys
    ASSERT_TRUE(manager.IsLock());
    // Changed after the snapshot on purpose: the undo restores board and score but keeps the
    // current revive count, so a revive already used is not given back.
    manager.reviveWithCoin = 2;

    ASSERT_TRUE(manager.LoadUndo());
    EXPECT_FALSE(manager.IsLock());
    EXPECT_EQ(Board(manager), (std::vector<std::vector<HexColor>>{{RED}, {}, {}, {}}));
    EXPECT_TRUE(levels.back().isUndo);
    EXPECT_EQ(levels.back().score, 12);
    EXPECT_EQ(manager.StartTime(), startTime);
    EXPECT_EQ(manager.reviveWithCoin, 2);
    Frames(60);
    // The first undo used up the snapshot, so a second one has nothing to restore and returns
    // false.
    EXPECT_FALSE(manager.LoadUndo());
    EXPECT_EQ(boardSignals, 1);  // the restored board was checked once and settled
}

// Every load first ends the running check, its queue and flags, and the goals of the board it destroys.
TEST_F(SessionTest, ALoadEndsTheRunningCheck) {
    LevelManager& manager = MakeManager();
    manager.LoadLevel(7);
    Stack(manager, 0, {RED});
    Stack(manager, 1, {RED});
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    // Set by hand so that the load finds a raised flag as well as a running check.
    manager.stopCheckQueue = true;
    ASSERT_TRUE(manager.IsLock());
    // The reference turns false once its board is destroyed. It is tested right after LoadLevel
    // with no frame between, so the old board has to go within that call.
    Engine::Ref<BoardEntity> old(manager.GetBoardEntity());

    manager.LoadLevel(7);
    EXPECT_FALSE(old);
    EXPECT_FALSE(manager.IsLock());
    EXPECT_FALSE(manager.stopCheckQueue);
    // Time enough for a check left over from the old board to report; none may.
    Frames(60);
    EXPECT_EQ(boardSignals, 0);
    // The load must also leave the manager able to work: a lone blue has nothing to merge with, so
    // its check settles and gives exactly one signal.
    Stack(manager, 2, {BLUE});
    manager.QueueCheck(*(*manager.GetBoardEntity())[2]);
    Settle(manager);
    EXPECT_EQ(boardSignals, 1);
}

TEST_F(SessionTest, LevelsPastTheBuiltInOnesCycleThroughTheLastHundred) {
    LevelManager::SetExtraLevel(7);
    LevelManager& manager = MakeManager();
    manager.LoadLevel(1151);
    EXPECT_EQ(manager.CurrentLevelName(), "Extra");
    // An extra of 7 leads to asset 1050 + 7 = 1057, while the level index becomes 1151 + 7 = 1158.
    // An extra of 100 is one whole turn of the cycle and lands on 1050 again.
    EXPECT_EQ(manager.CurrentAssetLevelIndex(), 1057);
    EXPECT_EQ(manager.CurrentLevelIndex(), 1158);
    LevelManager::SetExtraLevel(100);
    manager.LoadLevel(1151);
    EXPECT_EQ(manager.CurrentAssetLevelIndex(), 1050);
    EXPECT_EQ(source.asked, (std::vector{1057, 1050}));
}

TEST_F(SessionTest, TheMoveLimitFollowsTheConfiguration) {
    struct Case {
        int configured;
        int levelMoves;
        int target;
        int expected;
    };
    // A configured -1 turns the limit off whatever the level says. With 0, or when the level
    // brings no moves of its own, the limit comes from the target, where 95 gives 9. Otherwise the
    // level's own number counts, even a large one such as 200. The positive values 5 and 3 only
    // switch the limit on and are never the limit themselves.
    for (const Case& c :
         {Case{-1, 20, 95, -1}, Case{0, 20, 95, 9}, Case{5, 0, 95, 9}, Case{5, 20, 95, 20}, Case{3, 200, 0, 200}}) {
        Configure({{"maxMoves", c.configured}});
        Level level;
        level.maxMoves = c.levelMoves;
        level.totalHexRequired = c.target;
        EXPECT_EQ(LevelManager::ComputeMaxMoves(level), c.expected) << c.configured << " " << c.levelMoves;
    }
}

TEST_F(SessionTest, WithTheDefaultConfigurationALoadedLevelHasNoMoveLimit) {
    source.make = [] {
        auto level = MakeLevel({{0, 0}, {1, 0}}, {{1}, {0}}, "7");
        level->maxMoves = 30;
        return level;
    };
    LevelManager& manager = MakeManager();
    manager.LoadLevel(7);
    // Zero and below both mean no limit, so the test does not insist on -1.
    EXPECT_LE(manager.MaxMoves(), 0);
    // Given as text here and as a number in the test above; both forms have to work. The new
    // setting is picked up by the next load.
    Configure({{"maxMoves", "1"}});
    manager.LoadLevel(7);
    EXPECT_EQ(manager.MaxMoves(), 30);
}

// Progress stored before an update of the level set or of the app is not found afterwards.
TEST_F(SessionTest, TheProgressKeyCarriesTheLevelSetAndTheAppVersion) {
    const std::string app(BuildConstant::APP_VERSION);
    // The level number follows this prefix, so level 7 is stored under a key ending in "_level_7".
    EXPECT_EQ(LevelManager::PrefixLevel(), "key_config_0.0.1_app_" + app + "_level_");
    LevelManager& manager = MakeManager();
    manager.LoadLevel(7);
    Stack(manager, 0, {RED});
    manager.Save();
    Configure({{"levelVersion", "0.0.2"}});
    EXPECT_EQ(LevelManager::PrefixLevel(), "key_config_0.0.2_app_" + app + "_level_");
    manager.LoadLevel(7);
    EXPECT_TRUE((*manager.GetBoardEntity())[0]->Empty());
}

TEST_F(SessionTest, AConfirmedLossIsCountedByItsCause) {
    LevelManager& manager = MakeManager();
    // The counts are compared with their values at the start, so earlier losses do not matter.
    // NONE must add to neither of them.
    const int outOfMoves = Database::LoseNotMoreMovesCount();
    const int outOfSpace = Database::LoseNotReviveCount();
    manager.OnConfirmLose(LoseState::NONE);
    manager.OnConfirmLose(LoseState::OutOfMove);
    manager.OnConfirmLose(LoseState::OutOfSpace);
    manager.OnConfirmLose(LoseState::OutOfSpace);
    EXPECT_EQ(Database::LoseNotMoreMovesCount(), outOfMoves + 1);
    EXPECT_EQ(Database::LoseNotReviveCount(), outOfSpace + 2);
}

TEST_F(SessionTest, TheLiveSourcePrefersTheAbFileThenTheServerFileAndReportsBrokenOnes) {
    Brackwell::Runtime::Service<ILevelAsset>::Set(nullptr);
    const auto text = Platform::Files::ReadText(Engine::Assets::Require("level 2", Engine::Assets::Kind::Level));
    ASSERT_TRUE(text);
    std::string ab = *text;
    // Both texts are nine characters long, so the rest of the file stays as it was. The two files
    // then differ only in their Id, and the name of the loaded level tells which one was read.
    ab.replace(ab.find("\"Id\": \"2\""), 9, "\"Id\": \"ab\"");
    Configure({{"AB_LEVELS_VALUE", "B"}});
    Platform::Files::CreateFolders(folder.Path() / "ab_levels" / "B");
    Platform::Files::CreateFolders(folder.Path() / "server_levels");
    Platform::Files::WriteAtomic(folder.Path() / "ab_levels" / "B" / "Level 12.txt", ab);
    Platform::Files::WriteAtomic(folder.Path() / "server_levels" / "Level 12.txt", *text);
    std::vector<int> reported;
    LoadLevelFromServerCache::OnLevelError.Subscribe(listener, [&](int level) { reported.push_back(level); });
    LoadLevelFromServerCache live;
    EXPECT_EQ(live.Load(12)->name, "ab");

    // Valid JSON, but its Map is a number and not a map. The load has to fall through to the
    // server's file and report level 12 once.
    Platform::Files::WriteAtomic(folder.Path() / "ab_levels" / "B" / "Level 12.txt", "{\"Id\": \"12\", \"Map\": 3}");
    EXPECT_EQ(live.Load(12)->name, "2");
    EXPECT_EQ(reported, (std::vector{12}));

    // A variant that is no plain folder name never reaches a path.
    Configure({{"AB_LEVELS_VALUE", "../server_levels"}});
    // The variant would lead out of the folder of variants, so no path is made. The server's file
    // answers, and the refusal is not reported as a broken level, which is why the count stays at
    // 1.
    EXPECT_FALSE(LoadLevelFromServerCache::AbLevelPath("../server_levels", 12));
    EXPECT_EQ(live.Load(12)->name, "2");
    EXPECT_EQ(reported.size(), 1u);

    // Without files, the built-in level, no further than the last one built in.
    Configure({{"MaxLevel", 3}});
    // No file exists for 1200, so the built-in levels answer, and MaxLevel 3 holds the number down
    // to level 3.
    EXPECT_EQ(live.Load(1200)->name, "3");
}

}  // namespace
}  // namespace Tavimo::Runtime

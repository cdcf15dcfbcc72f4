#include "BoardFixture.h"
#include "engine/signals/Signals.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime {
namespace {

using enum HexColor;

/// A tile kind that takes no part in merges, as a covered roof.
class StuckTileEntity : public TileEntity {
public:
    bool Swappable() const override { return false; }
    DESCRIBE(StuckTileEntity, (TileEntity), ())
};

/// An end-of-turn actor that notes when its action starts.
class ActingTileEntity : public TileEntity, public IOrderedEndTurnAffected {
public:
    static inline std::vector<std::pair<int, float>> started;
    static inline float now = 0;
    int priority = -1;
    bool performed = false;

    void OnEndTurn() override {}
    bool ShouldPerform() const override { return !performed; }
    int Priority() const override { return priority; }
    Engine::Tween Perform() override {
        performed = true;
        Engine::Sequence action;
        action.AppendCallback([this] { started.emplace_back(priority, now); });
        action.AppendInterval(0.5f);
        return action;
    }
    DESCRIBE(ActingTileEntity, (TileEntity), ())
};
/// Only ordered performers are told apart from plain ones by this class.
class PlainActingTileEntity : public TileEntity, public IEndTurnAffected {
public:
    bool performed = false;
    void OnEndTurn() override {}
    bool ShouldPerform() const override { return !performed; }
    Engine::Tween Perform() override {
        performed = true;
        Engine::Sequence action;
        action.AppendCallback([] { ActingTileEntity::started.emplace_back(-1, ActingTileEntity::now); });
        action.AppendInterval(0.5f);
        return action;
    }
    DESCRIBE(PlainActingTileEntity, (TileEntity), ())
};

class MergeLoopTest : public BoardFixture {
public:
    static void SetUpTestSuite() {
        BoardFixture::SetUpTestSuite();
        Engine::Types::Component<StuckTileEntity>("StuckTileEntity");
        Engine::Types::Component<ActingTileEntity>("ActingTileEntity");
        Engine::Types::Component<PlainActingTileEntity>("PlainActingTileEntity");
    }

protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::Signals::Subscribe<BoardSignal>(listener, [this](const BoardSignal&) { ++boardSignals; });
    }

    /// A board of `count` tiles in a row, each linked to the next ones that `links` names.
    LevelManager& Load(std::shared_ptr<Level> level) {
        LevelManager& manager = MakeManager();
        manager.LoadTestLevel(std::move(level));
        return manager;
    }

    /// Puts a tile of another kind in place of a built plain tile.
    template <class T>
    static T& Replace(BoardEntity& board, int index) {
        TileEntity& old = *board[index];
        T& made = old.GetObject().AddComponent<T>();
        made.TileIndex = index;
        made.OriginPosition = old.OriginPosition;
        made.TileLinks = old.TileLinks;
        for (auto& tile : board.TileEntities) {
            for (auto& link : tile->TileLinks) {
                if (link.Get() == &old) {
                    link = Engine::Ref<TileEntity>(&made);
                }
            }
        }
        made.TileLinks = old.TileLinks;
        board.TileEntities[static_cast<size_t>(index)] = Engine::Ref<TileEntity>(&made);
        Engine::Scene::DestroyImmediate(old);
        return made;
    }

    static std::vector<HexColor> ColorsOf(LevelManager& manager, int tile) {
        return (*manager.GetBoardEntity())[tile]->Colors();
    }

    Engine::Tracked listener;
    int boardSignals = 0;
};

// The placed red-topped stack of two runs meets neighbours of three runs and of one: the one-run tile is the sink
// and takes every red piece; had the placed stack one run too, it would stay the sink, being found first.
TEST_F(MergeLoopTest, TheTileWithFewestColourRunsIsTheSink) {
    for (const bool placedHasOneRun : {false, true}) {
        SCOPED_TRACE(placedHasOneRun);
        // 0 is placed; 1 and 2 are linked to 0 only.
        LevelManager& manager = Load(MakeLevel({{0, 0}, {1, 0}, {-1, 0}}, {{1, 2}, {0}, {0}}));
        Stack(manager, 0, placedHasOneRun ? std::vector{RED} : std::vector{BLUE, RED});
        Stack(manager, 1, {GREEN, YELLOW, RED, RED});
        Stack(manager, 2, {RED});
        manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
        Settle(manager);
        if (placedHasOneRun) {
            EXPECT_EQ(ColorsOf(manager, 0), (std::vector{RED, RED, RED, RED}));
            EXPECT_TRUE(ColorsOf(manager, 2).empty());
        } else {
            EXPECT_EQ(ColorsOf(manager, 2), (std::vector{RED, RED, RED, RED}));
            EXPECT_EQ(ColorsOf(manager, 0), (std::vector{BLUE}));
        }
        EXPECT_EQ(ColorsOf(manager, 1), (std::vector{GREEN, YELLOW}));
        Engine::Scene::Clear();
    }
}

// A chain A-B-C with A the sink: C's pieces jump to B first, then B's, C's among them, to A.
TEST_F(MergeLoopTest, PiecesFlowInwardAlongTheCluster) {
    LevelManager& manager = Load(MakeLevel({{0, 0}, {1, 0}, {2, 0}}, {{1}, {0, 2}, {1}}));
    Stack(manager, 0, {RED});
    Stack(manager, 1, {BLUE, RED, RED});
    Stack(manager, 2, {GREEN, RED, RED, RED});
    std::vector<std::vector<int>> counts;
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    Settle(manager);
    EXPECT_EQ(ColorsOf(manager, 0), (std::vector(6, RED)));
    EXPECT_EQ(ColorsOf(manager, 1), (std::vector{BLUE}));
    EXPECT_EQ(ColorsOf(manager, 2), (std::vector{GREEN}));
    EXPECT_EQ(boardSignals, 1);
}

// A tile that is not swappable neither joins a cluster nor passes the search on, though its top matches.
TEST_F(MergeLoopTest, ATileThatIsNotSwappableBlocksTheCluster) {
    LevelManager& manager = Load(MakeLevel({{0, 0}, {1, 0}, {2, 0}}, {{1}, {0, 2}, {1}}));
    Replace<StuckTileEntity>(*manager.GetBoardEntity(), 1);
    Stack(manager, 0, {RED});
    Stack(manager, 1, {RED});
    Stack(manager, 2, {RED});
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    manager.QueueCheck(*(*manager.GetBoardEntity())[1]);
    Settle(manager);
    for (int tile = 0; tile < 3; ++tile) {
        EXPECT_EQ(ColorsOf(manager, tile), (std::vector{RED})) << tile;
    }
}

// A merge that makes ten of one colour clears them; a clear of more than ten takes the whole run; the remaining
// stack is checked again and merges on, and the board announces itself settled once.
TEST_F(MergeLoopTest, RunsOfTenOrMoreClearAndTheChainGoesOn) {
    LevelManager& manager = Load(MakeLevel({{0, 0}, {1, 0}, {2, 0}}, {{1}, {0, 2}, {1}}));
    int cleared = 0;
    Engine::Signals::Subscribe<StartEatSignal>(listener, [&](const StartEatSignal& signal) {
        cleared += signal.amount;
        EXPECT_EQ(signal.startStackIndex, 1);
        EXPECT_FLOAT_EQ(signal.timeEat, 0.15f + (2 * signal.amount + 1) * 0.05f);
    });
    Stack(manager, 0, {BLUE, RED, RED, RED, RED, RED, RED});
    Stack(manager, 1, {BLUE, RED, RED, RED, RED, RED, RED});
    Stack(manager, 2, {BLUE});
    manager.QueueCheck(*(*manager.GetBoardEntity())[1]);
    EXPECT_TRUE(manager.IsLock());
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);  // joins the queue of the running check
    Settle(manager);
    EXPECT_EQ(cleared, 12);
    // The blue left under the clear meets its blue neighbour; one of them takes the other's piece.
    const int blues =
        static_cast<int>(ColorsOf(manager, 0).size() + ColorsOf(manager, 1).size() + ColorsOf(manager, 2).size());
    EXPECT_EQ(blues, 3);
    EXPECT_TRUE(ColorsOf(manager, 0).empty() || ColorsOf(manager, 1).empty());
    EXPECT_EQ(boardSignals, 1);
    for (const auto& tile : manager.GetBoardEntity()->TileEntities) {
        EXPECT_FALSE(tile->IsBlocking()) << tile->ToString();
        EXPECT_FALSE(tile->ShowCountBlocker.IsBlocking()) << tile->ToString();
    }
}

TEST_F(MergeLoopTest, ANoMatchSettlesAtOnceAndAStoppedQueueRefusesChecks) {
    LevelManager& manager = Load(MakeLevel({{0, 0}, {1, 0}}, {{1}, {0}}));
    Stack(manager, 0, {RED});
    Stack(manager, 1, {BLUE});
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    Settle(manager);
    EXPECT_EQ(boardSignals, 1);

    manager.stopCheckQueue = true;
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    EXPECT_FALSE(manager.IsLock());
    Frames(5);
    EXPECT_EQ(boardSignals, 1);
}

// A check that does not end says where it stands: the tile it waits for, then the jump it waits on, with the
// jumps made so far; once settled, that none runs.
TEST_F(MergeLoopTest, ARunningCheckNamesTheStepItWaitsIn) {
    using testing::HasSubstr;
    LevelManager& manager = Load(MakeLevel({{0, 0}, {1, 0}}, {{1}, {0}}));
    Stack(manager, 0, {RED});
    Stack(manager, 1, {BLUE, RED});
    TileEntity& placed = *(*manager.GetBoardEntity())[0];
    placed.PlacingBlocker.Block(PlacingBlockKey::PlaceStack);
    manager.QueueCheck(placed);
    Frames(3);
    EXPECT_THAT(manager.MergeState(), HasSubstr("waits for tile 0 to be free after 0 jumps"));
    EXPECT_THAT(manager.MergeState(), HasSubstr("its routine runs"));
    placed.PlacingBlocker.Unblock(PlacingBlockKey::PlaceStack);
    Frames(2);
    EXPECT_THAT(manager.MergeState(),
                HasSubstr("waits for the jump from tile 1 to 0 (jumping, playing) after 1 jumps"));
    Settle(manager);
    EXPECT_EQ(manager.MergeState(), "no merge check runs");
}

// A level loaded while the settled board is announced (a retry, say, or a stored board with a merge under way)
// starts a check of its own: that check holds the board until it is done, and settles it once.
TEST_F(MergeLoopTest, ALevelLoadedWhileTheSettledBoardIsAnnouncedKeepsItsOwnCheck) {
    LevelManager& manager = Load(MakeLevel({{0, 0}, {1, 0}}, {{1}, {0}}));
    Stack(manager, 0, {RED});
    Stack(manager, 1, {BLUE});
    bool reloaded = false;
    Engine::Tracked reloader;
    Engine::Signals::Subscribe<BoardSignal>(reloader, [&](const BoardSignal&) {
        if (std::exchange(reloaded, true)) {
            return;
        }
        manager.LoadTestLevel(MakeLevel({{0, 0}, {1, 0}}, {{1}, {0}}, "U"));
        Stack(manager, 0, {RED});
        Stack(manager, 1, {BLUE, RED});
        manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    });
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(manager.IsLock());
    EXPECT_THAT(manager.MergeState(), testing::HasSubstr("its routine runs"));
    Settle(manager);
    EXPECT_EQ(boardSignals, 2);
    EXPECT_TRUE(ColorsOf(manager, 0).empty() || ColorsOf(manager, 1).size() == 1);
    EXPECT_EQ(ColorsOf(manager, 0).size() + ColorsOf(manager, 1).size(), 3u);
}

// The clears of a board left in the middle of them end with it: they do not cut short the clears of the next one.
TEST_F(MergeLoopTest, TheClearsOfALeftBoardDoNotEndTheClearsOfTheNext) {
    using testing::HasSubstr;
    const std::vector<HexColor> run(10, RED);
    LevelManager& manager = Load(MakeLevel({{0, 0}}, {{}}));
    Stack(manager, 0, run);
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    Frames(2);
    ASSERT_THAT(manager.MergeState(), HasSubstr("waits for the clears (clearing, playing)"));

    manager.LoadTestLevel(MakeLevel({{0, 0}}, {{}}, "U"));
    Stack(manager, 0, run);
    manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
    Frames(3);
    EXPECT_THAT(manager.MergeState(), HasSubstr("waits for the clears (clearing, playing)"));
    Settle(manager);
    EXPECT_EQ(boardSignals, 1);
    EXPECT_TRUE(ColorsOf(manager, 0).empty());
}

// A board destroyed under a running check ends its jump or its clears, and the check then settles, with no board.
TEST_F(MergeLoopTest, ABoardDestroyedUnderItsCheckLetsTheCheckSettle) {
    struct Case {
        std::vector<HexColor> first;
        std::vector<HexColor> second;
        const char* step;
    };
    const Case cases[] = {
        {{RED}, {BLUE, RED}, "waits for the jump"},
        {std::vector<HexColor>(10, RED), {BLUE}, "waits for the clears"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.step);
        LevelManager& manager = Load(MakeLevel({{0, 0}, {1, 0}}, {{1}, {0}}));
        Stack(manager, 0, test.first);
        Stack(manager, 1, test.second);
        manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
        Frames(2);
        ASSERT_THAT(manager.MergeState(), testing::HasSubstr(test.step));
        Engine::Scene::DestroyImmediate(manager.GetBoardEntity()->GetObject());
        Frames(3);
        EXPECT_FALSE(manager.IsLock()) << manager.MergeState();
        Engine::Scene::DestroyImmediate(manager.GetObject());
    }
}

// Plain performers and priority 0 start together; priority 1 starts once both have finished.
TEST_F(MergeLoopTest, OrderedEndTurnPerformersWaitForLowerPriorities) {
    auto level = MakeLevel({{0, 0}, {1, 0}, {2, 0}}, {{}, {}, {}});
    LevelManager& manager = Load(level);
    BoardEntity& board = *manager.GetBoardEntity();
    // Two ordered performers (priorities 1 and 0, in that board order) and one plain one.
    auto& first = Replace<ActingTileEntity>(board, 0);
    first.priority = 1;
    Replace<ActingTileEntity>(board, 1).priority = 0;
    Replace<PlainActingTileEntity>(board, 2);
    ActingTileEntity::started.clear();
    manager.QueueCheck(first);
    for (int i = 0; i < 200 && manager.IsLock(); ++i) {
        ActingTileEntity::now += FRAME;
        Frames(1);
    }
    ASSERT_EQ(ActingTileEntity::started.size(), 3u);
    std::map<int, float> at;
    for (const auto& [priority, time] : ActingTileEntity::started) {
        at[priority] = time;
    }
    EXPECT_NEAR(at[-1], at[0], FRAME / 2);
    EXPECT_GE(at[1] - at[0], 0.5f - FRAME);
    EXPECT_EQ(boardSignals, 1);
}

}  // namespace
}  // namespace Tavimo::Runtime

/*
 * Checks how signals reach components that subscribe by type and routines that wait for one
 * signal. Subscribers write what they hear to a shared list, which is emptied before each test.
 * Waits progress only when a frame is stepped, so the order of broadcasts and frames decides what
 * each test sees.
 */
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "framework/signals/MonoSubscriber.h"
#include "framework/signals/SignalAwaiter.h"

#include <gtest/gtest.h>

namespace Tavimo::Runtime {
namespace {

using Engine::Scene;
using Engine::Signals;

// As an aggregate with a base, it is built as MoveSignal{{}, 3}: the empty braces fill ISignal and
// the 3 goes to moves.
struct MoveSignal : ISignal {
    int moves = 0;
};
struct BoardSignal : ISignal {};

/// Outlives its subscribers, so that what they heard can be read after they are gone.
std::vector<std::string> heard;

class Counter : public MonoSubscriber<MoveSignal, BoardSignal> {
public:
    bool OnSignal(const MoveSignal& signal) override {
        heard.push_back("move " + std::to_string(signal.moves));
        return true;
    }
    bool OnSignal(const BoardSignal&) override {
        heard.emplace_back("board");
        return true;
    }
};

// Adds nothing to Component; the tests need it only as an owner on which to start routines.
class Host : public Engine::Component {};

class SignalsTest : public testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        // The routines are installed after the reset, so that each test steps a fresh loop that
        // can run them.
        Engine::Loop::Reset();
        Engine::InstallRoutines();
    }
    void TearDown() override { Scene::Clear(); }
    static void Frame() { Engine::Loop::Step(1.0f / 60); }
};

TEST_F(SignalsTest, ASubscriberHearsBothTypesWhileDisabledAndNothingOnceDestroyed) {
    Engine::Object& object = Scene::Create("counter");
    // Disabling comes after the component was added to an active object, so it has already been
    // active once. The test below covers one that never was.
    object.AddComponent<Counter>().SetEnabled(false);
    Signals::Broadcast(MoveSignal{{}, 3});
    Signals::Broadcast(BoardSignal{});
    EXPECT_EQ(heard, (std::vector<std::string>{"move 3", "board"}));

    Scene::Destroy(object);
    Frame();
    Signals::Broadcast(MoveSignal{{}, 4});
    Signals::Broadcast(BoardSignal{});
    // Still the two entries from before the destruction; a late delivery would have made it three
    // or four.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SignalsTest, ASubscriberThatNeverBecameActiveHearsNothing) {
    Scene::Create("counter", nullptr, false).AddComponent<Counter>();
    Signals::Broadcast(MoveSignal{{}, 1});
    EXPECT_TRUE(heard.empty());
}

// Move 1 comes before the wait and is missed, so the first frame calls nothing. Moves 2 and 3
// arrive between two frames and only 3 is handed over. The second frame in a row shows that it is
// not handed over twice, and move 4 finds the wait finished.
TEST_F(SignalsTest, AWaitTakesTheLatestSignalOnceAndMissesThoseBeforeItStarted) {
    Host& host = Scene::Create("host").AddComponent<Host>();
    Signals::Broadcast(MoveSignal{{}, 1});
    std::vector<int> calls;
    host.StartRoutine(Clan::SignalerUtility::WaitUntilReceiveSignal<MoveSignal>(
        [&](const MoveSignal& signal) { calls.push_back(signal.moves); }));
    Frame();
    EXPECT_TRUE(calls.empty());
    Signals::Broadcast(MoveSignal{{}, 2});
    Signals::Broadcast(MoveSignal{{}, 3});
    Frame();
    Frame();
    Signals::Broadcast(MoveSignal{{}, 4});
    Frame();
    EXPECT_EQ(calls, std::vector<int>{3});
}

TEST_F(SignalsTest, AWaitWhoseHostIsDestroyedNeverCallsBack) {
    Engine::Object& object = Scene::Create("host");
    bool called = false;
    object.AddComponent<Host>().StartRoutine(
        Clan::SignalerUtility::WaitUntilReceiveSignal<BoardSignal>([&](const BoardSignal&) { called = true; }));
    // The host goes before the signal is sent, so the pending wait must end with it; the last
    // frame gives a surviving wait its chance to call back.
    Scene::Destroy(object);
    Frame();
    Signals::Broadcast(BoardSignal{});
    Frame();
    EXPECT_FALSE(called);
}

TEST_F(SignalsTest, AnAwaiterKeepsItsLastSignalAfterDispose) {
    Clan::SignalAwaiter<MoveSignal> awaiter;
    EXPECT_FALSE(awaiter.Received());
    Signals::Broadcast(MoveSignal{{}, 5});
    // Dispose ends the listening but not the data: 5 stays readable and the later 6 does not
    // replace it.
    awaiter.Dispose();
    Signals::Broadcast(MoveSignal{{}, 6});
    EXPECT_TRUE(awaiter.Received());
    EXPECT_EQ(awaiter.Data()->moves, 5);
}

}  // namespace
}  // namespace Tavimo::Runtime

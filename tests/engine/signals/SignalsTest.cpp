/*
 * Drives typed broadcasts, coroutine waits, one-shot waits and `Notice` objects, and records what
 * their handlers receive. Handlers in most tests append strings to the shared `heard`, so a single
 * vector comparison checks who was called, in what order and with what value. Subscriptions are
 * tied to an owner, here two components on separate objects, and tests end them by destroying the
 * owner or through a handle. Broadcasting is static, so teardown clears the scene between tests.
 */
#include "engine/signals/Signals.h"

#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Notice.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct Scored {
    int points = 0;
};
// Broadcast only to show that matching is by exact type: a handler for the base must stay silent.
struct Derived : Scored {};

class Listener : public Component {};

class SignalsTest : public testing::Test {
protected:
    void SetUp() override {
        Loop::Reset();
        InstallRoutines();
    }
    void TearDown() override { Scene::Clear(); }

    // Member initialisers run before `SetUp`, so both components already exist when the loop is
    // reset. After a test destroys one of them, its reference must not be used again.
    Listener& first = Scene::Create("first").AddComponent<Listener>();
    Listener& second = Scene::Create("second").AddComponent<Listener>();
    std::vector<std::string> heard;
};

TEST_F(SignalsTest, HandlersHearTheirExactTypeInSubscriptionOrderWithTheSender) {
    const Tracked* sentBy = nullptr;
    Signals::Subscribe<Scored>(second, [&](const Scored& signal, const Tracked* sender) {
        heard.push_back("second " + std::to_string(signal.points));
        sentBy = sender;
    });
    // The returned handle is dropped, yet this handler still hears the broadcast: letting go of a
    // handle does not end a subscription. `second` subscribed earlier, so the expected order can't
    // come from the order in which the components were created.
    Signals::Subscribe<Scored>(
        first, [&](const Scored& signal) { heard.push_back("first " + std::to_string(signal.points)); });
    Signals::Broadcast(Scored{3}, &first);
    // Were this delivered to the base's handlers, `heard` would gain "second 0" and "first 0", and
    // `sentBy` would no longer point at `first`.
    Signals::Broadcast(Derived{});
    EXPECT_EQ(heard, (std::vector<std::string>{"second 3", "first 3"}));
    EXPECT_EQ(sentBy, &first);
}

TEST_F(SignalsTest, ASubscriptionEndsWithItsOwnerOrItsHandle) {
    Signals::Subscribe<Scored>(first, [&](const Scored&) { heard.push_back("first"); });
    Subscription handle = Signals::Subscribe<Scored>(second, [&](const Scored&) { heard.push_back("second"); });
    Object& owner = Scene::Create("owner");
    Signals::Subscribe<Scored>(owner, [&](const Scored&) { heard.push_back("object"); });

    // An owner may be a component or a whole object; destroying either ends what it subscribed,
    // while the handle of the surviving owner stays active.
    Scene::DestroyImmediate(first);
    Scene::DestroyImmediate(owner);
    Signals::Broadcast(Scored{});
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(handle.Active());
    handle.Unsubscribe();
    EXPECT_FALSE(handle.Active());
    Signals::Broadcast(Scored{});
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SignalsTest, HandlersAddedDuringDeliveryWaitAndThoseRemovedBeforeTheirTurnAreSkipped) {
    // Declared ahead of the handlers so that the first one can capture it, and assigned only once
    // the third subscription is made.
    Subscription third;
    Signals::Subscribe<Scored>(first, [&](const Scored&) {
        heard.push_back("first");
        third.Unsubscribe();
        Signals::Subscribe<Scored>(second, [&](const Scored&) { heard.push_back("added"); });
    });
    Signals::Subscribe<Scored>(second, [&](const Scored&) { heard.push_back("second"); });
    third = Signals::Subscribe<Scored>(second, [&](const Scored&) { heard.push_back("third"); });
    Signals::Broadcast(Scored{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    heard.clear();
    // The first handler runs again and adds one more handler, which again waits, so "added" is
    // heard once and not twice. It also unsubscribes `third` a second time, which must change
    // nothing.
    Signals::Broadcast(Scored{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(SignalsTest, ARoutineWaitsForTheNextSignalOnce) {
    std::vector<int> received;
    // A coroutine lambda reads its captures through the closure object, so `routine` has to be a
    // named local that outlives the coroutine; a temporary closure would leave it dangling after
    // its first suspension.
    auto routine = [&]() -> Routine {
        received.push_back((co_await Signals::Next<Scored>()).points);
        received.push_back((co_await Signals::Next<Scored>()).points);
    };
    RoutineHandle handle = first.StartRoutine(routine());
    Signals::Broadcast(Scored{1});
    // Lost on purpose. The signal with 1 has already satisfied the wait, but the routine resumes
    // only in `Loop::Step`, so nobody is waiting when 2 arrives. The step then records 1 and
    // starts the second wait, which gets 3.
    Signals::Broadcast(Scored{2});
    Loop::Step(0.1f);
    EXPECT_EQ(received, (std::vector<int>{1}));
    Signals::Broadcast(Scored{3});
    Loop::Step(0.1f);
    EXPECT_EQ(received, (std::vector<int>{1, 3}));
    EXPECT_FALSE(handle.Running());
}

struct Board {
    static inline Notice<int, std::string> OnWin;
};

TEST_F(SignalsTest, ANoticeLogsAThrowingHandlerAndGoesOnAndDropsItsOwnersHandlers) {
    int exceptions = 0;
    Platform::Log::SetListener(
        [&](Platform::Log::Level level, std::string_view) { exceptions += level == Platform::Log::Level::Exception; });
    Board::OnWin.Subscribe(first, [&](int stars, const std::string&) {
        heard.push_back("first " + std::to_string(stars));
        throw std::runtime_error("handler failed");
    });
    Subscription handle =
        Board::OnWin.Subscribe(second, [&](int, const std::string& level) { heard.push_back(level); });
    Board::OnWin.Subscribe(first, [&](int, const std::string&) { heard.push_back("first again"); });
    Board::OnWin(3, "level 1");
    EXPECT_EQ(heard, (std::vector<std::string>{"first 3", "level 1", "first again"}));
    EXPECT_EQ(exceptions, 1);

    heard.clear();
    // Removes both of the handlers `first` owns, the throwing one and the later one, so only
    // `second` hears "level 2". Once its handle is removed too, the last call finds nobody.
    Board::OnWin.Unsubscribe(first);
    Board::OnWin(2, "level 2");
    Board::OnWin.Unsubscribe(handle);
    Board::OnWin(1, "level 3");
    EXPECT_EQ(heard, (std::vector<std::string>{"level 2"}));
    // The listener captures the local `exceptions` by reference, so it must be replaced before the
    // test returns.
    Platform::Log::SetListener({});
}

TEST_F(SignalsTest, ANoticeRaisedFromItsOwnHandlerCallsThosePresentOnly) {
    Notice<int> counted;
    counted.Subscribe(first, [&](int depth) {
        heard.push_back("first " + std::to_string(depth));
        // Depth 0 adds the late handler and raises the notice again; depth 1 stops the recursion.
        // The inner call reaches both handlers, giving "first 1" and "late 1", but the outer call
        // began before the late one existed, so "late 0" never appears.
        if (depth == 0) {
            counted.Subscribe(second, [&](int inner) { heard.push_back("late " + std::to_string(inner)); });
            counted(1);
        }
    });
    counted(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "first 1", "late 1"}));
}

TEST_F(SignalsTest, AWaitTakesOneSignalThenEndsAndEndsWithItsOwner) {
    SignalWaits waits;
    waits.Once<Scored>(first, [&](const Scored& signal) {
        heard.push_back("first " + std::to_string(signal.points));
        // A wait that has ended hears nothing of what its own handler sends.
        Signals::Broadcast(Scored{signal.points + 10});
    });
    // A handler that returns a bool keeps waiting until it returns true. Signal 1 makes the wait
    // above send 11, which arrives here nested and so is heard before 1 itself; 2 then ends the
    // wait and 3 goes unheard.
    waits.Once<Scored>(first, [&](const Scored& signal) {
        heard.push_back("until 2: " + std::to_string(signal.points));
        return signal.points == 2;
    });
    waits.Once<Scored>(second, [&](const Scored&) { heard.push_back("second"); });
    Scene::DestroyImmediate(second);

    for (int points : {1, 2, 3}) {
        Signals::Broadcast(Scored{points});
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "until 2: 11", "until 2: 1", "until 2: 2"}));
}

}  // namespace
}  // namespace Engine

/*
 * Runs coroutines on a component and checks in which frame, phase and thread they resume, and when
 * they end. The fixture steps the loop by a fixed time and counts frames and updates, so a wait
 * can be checked by the number of the frame in which its routine goes on. Routines write to locals
 * of the test through references, and the test reads them after stepping. Work on the thread pool
 * takes an unknown number of frames, so those tests step until a condition holds instead of a
 * fixed count.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/Task.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// Seconds of game time per frame. A wait of 0.25 s comes due in the third frame, when 0.3 s have
// passed.
constexpr float STEP = 0.1f;

// Adds nothing to Component; it is there to own routines.
class Host : public Component {};

/// Sets a flag when the frame that holds it is destroyed.
struct Witness {
    // Points outside the coroutine frame, to a flag that must outlive it.
    bool* destroyed;
    ~Witness() { *destroyed = true; }
};

class RoutineTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes first, so that handlers added for an earlier fixture are gone before this one adds
        // its own.
        Loop::Reset();
        Time::SetScale(1);
        InstallRoutines();
        Loop::Add(Loop::Phase::Update, [this] { ++updates; });
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // gone.
        Platform::Log::SetListener([this](Platform::Log::Level level, std::string_view text) {
            if (level == Platform::Log::Level::Exception) {
                exceptions.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        Platform::Log::SetListener({});
        Scene::Clear();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so code that runs during the first frame sees 1, and code
            // that runs inside StartRoutine before any frame sees 0.
            ++steps;
            Loop::Step(STEP);
        }
    }

    // Steps frames until `done` holds, for about five seconds of real time at the most.
    template <class Done>
    void FramesUntil(Done done) {
        // The sleep gives the worker threads time between frames. Running out of tries is not
        // reported here; the checks that follow in the test then fail.
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frames(1);
        }
    }

    // Made while the fixture is constructed, which is before SetUp runs.
    Host& host = Scene::Create("host").AddComponent<Host>();
    int steps = 0;
    int updates = 0;
    std::vector<std::string> exceptions;
};

// Holds references to both counters, so they must outlive the routine. The wait is taken by value
// and so lives in the coroutine's own frame.
Routine ResumeAfter(Wait wait, const int& steps, int& resumedAt) {
    co_await std::move(wait);
    resumedAt = steps;
}

TEST_F(RoutineTest, EachWaitResumesInTheFrameItComesDue) {
    struct Case {
        const char* name;
        // Builds the wait when the case runs. The reference leads to the fixture's counter, so a
        // condition that captures it stays valid after this function has returned.
        std::function<Wait(const int& updates)> wait;
        float scale;
        int resumedAt;
    };
    // At half speed a frame adds 0.05 s, so 0.3 s take 6 frames, while real seconds go on at scale
    // 0. A wait of zero seconds still costs a frame, but a condition that already holds resumes
    // inside StartRoutine, at step 0.
    const std::vector<Case> cases = {
        {"next frame", [](const int&) { return NextFrame(); }, 1, 1},
        {"end of frame", [](const int&) { return EndOfFrame(); }, 1, 1},
        {"seconds between frames", [](const int&) { return Seconds(0.25f); }, 1, 3},
        {"seconds on a frame", [](const int&) { return Seconds(0.3f); }, 1, 3},
        {"seconds at half speed", [](const int&) { return Seconds(0.3f); }, 0.5f, 6},
        {"seconds of zero", [](const int&) { return Seconds(0); }, 1, 1},
        {"real seconds while paused", [](const int&) { return RealSeconds(0.3f); }, 0, 3},
        {"until", [](const int& updates) { return Until([&updates] { return updates >= 2; }); }, 1, 2},
        {"while", [](const int& updates) { return While([&updates] { return updates < 4; }); }, 1, 4},
        {"until true already", [](const int&) { return Until([] { return true; }); }, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        steps = 0;
        updates = 0;
        Time::SetScale(test.scale);
        // Stays -1 if the routine does not resume.
        int resumedAt = -1;
        host.StartRoutine(ResumeAfter(test.wait(updates), steps, resumedAt));
        // Two frames more than the longest case needs, so a late resume shows up as a wrong number
        // rather than as -1.
        Frames(8);
        EXPECT_EQ(resumedAt, test.resumedAt);
    }
}

TEST_F(RoutineTest, StepsRunAtOnceThenInTheirPhases) {
    std::vector<std::string> journal;
    Loop::Add(Loop::Phase::Update, [&] { journal.push_back("update"); });
    Loop::Add(Loop::Phase::Render, [&] { journal.push_back("render"); });
    // The captures of a coroutine lambda live in the lambda object and not in the coroutine frame,
    // so it is kept in a named local until the frames have run.
    auto routine = [&]() -> Routine {
        journal.push_back("first");
        co_await NextFrame();
        journal.push_back("next frame");
        co_await EndOfFrame();
        journal.push_back("end of frame");
        co_await EndOfFrame();
        journal.push_back("next end of frame");
    };
    host.StartRoutine(routine());
    journal.push_back("started");
    Frames(2);
    // "first" comes before "started" because the body runs inside StartRoutine up to its first
    // wait. The second EndOfFrame is awaited during the end of frame 1 and so waits for the end of
    // frame 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "started", "update", "next frame", "render", "end of frame",
                                                 "update", "render", "next end of frame"}));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndAndTheOuterGoesOnInThatFrame) {
    auto inner = [this](int& innerEnd) -> Routine {
        co_await Seconds(0.2f);
        innerEnd = steps;
    };
    int innerEnd = -1;
    int outerEnd = -1;
    auto outer = [&]() -> Routine {
        co_await inner(innerEnd);
        co_await inner(innerEnd);
        outerEnd = steps;
    };
    host.StartRoutine(outer());
    Frames(6);
    // The first inner wait ends in frame 2 and the second begins in that same frame, so it ends in
    // frame 4. A frame lost at either handover would make the numbers larger.
    EXPECT_EQ(innerEnd, 4);
    EXPECT_EQ(outerEnd, 4);
}

TEST_F(RoutineTest, AnExceptionOfAnInnerRoutineReachesTheOuter) {
    auto inner = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("inner failed");
    };
    std::string caught;
    auto outer = [&]() -> Routine {
        try {
            co_await inner();
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
    };
    host.StartRoutine(outer());
    Frames(2);
    EXPECT_EQ(caught, "inner failed");
    // The outer routine caught the exception, so nothing may reach the log.
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndReportsEnded) {
    auto routine = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    RoutineHandle handle = host.StartRoutine(routine());
    EXPECT_TRUE(handle.Running());
    Frames(1);
    EXPECT_FALSE(handle.Running());
    // Stops the test if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("broken"), std::string::npos);
}

// Has no end of its own, so the flag is set just when something else destroys the frame.
Routine Forever(int& ticks, bool& destroyed) {
    Witness witness{&destroyed};
    while (true) {
        co_await NextFrame();
        ++ticks;
    }
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingDoesNot) {
    int ticks = 0;
    bool destroyed = false;
    RoutineHandle handle = host.StartRoutine(Forever(ticks, destroyed));
    // Disabling the component leaves its routine running; deactivating the object below ends it.
    host.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(handle.Running());

    host.GetObject().SetActive(false);
    EXPECT_FALSE(handle.Running());
    // Activating the object again must not revive the routine, so the count stays at 2.
    host.GetObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineTest, EveryWayOfEndingARoutineStopsItsStepsAndDestroysItsFrame) {
    struct Case {
        const char* name;
        std::function<void(Host& runner, RoutineHandle& handle)> end;
        // Whether the frame is gone as soon as the call returns. In the other cases the routine
        // has ended by then, but its frame is destroyed during a later step.
        bool destroyedAtOnce;
    };
    const Case cases[] = {
        {"stop", [](Host&, RoutineHandle& handle) { handle.Stop(); }, true},
        {"destroy the component", [](Host& runner, RoutineHandle&) { Scene::DestroyImmediate(runner); }, false},
        {"deactivate the parent", [](Host& runner, RoutineHandle&) { runner.GetObject().Parent()->SetActive(false); },
         false},
        {"destroy the parent",
         [](Host& runner, RoutineHandle&) { Scene::DestroyImmediate(*runner.GetObject().Parent()); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& parent = Scene::Create("parent");
        Host& runner = Scene::Create("runner", &parent).AddComponent<Host>();
        int ticks = 0;
        bool destroyed = false;
        RoutineHandle handle = runner.StartRoutine(Forever(ticks, destroyed));
        Frames(1);
        // Two of the cases destroy the runner, so after this line just the handle and the locals
        // are used.
        test.end(runner, handle);
        EXPECT_FALSE(handle.Running());
        EXPECT_EQ(destroyed, test.destroyedAtOnce);
        Frames(2);
        EXPECT_EQ(ticks, 1);
        EXPECT_TRUE(destroyed);
    }
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    bool afterStop = false;
    bool afterWait = false;
    bool destroyed = false;
    auto routine = [&]() -> Routine {
        Witness witness{&destroyed};
        // The body starts inside StartRoutine, before its result is assigned to `self`. This wait
        // puts off the use of `self` until it holds the handle.
        co_await NextFrame();
        // The coroutine is executing, so its frame cannot be destroyed here. The handle reports
        // the end at once, and the body goes on as far as its next wait.
        self.Stop();
        afterStop = !self.Running();
        co_await NextFrame();
        afterWait = true;
    };
    self = host.StartRoutine(routine());
    Frames(3);
    EXPECT_TRUE(afterStop);
    EXPECT_FALSE(afterWait);
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineTest, StopRoutinesFromInsideStopsItsSiblingsToo) {
    int ticks = 0;
    bool destroyed = false;
    RoutineHandle sibling = host.StartRoutine(Forever(ticks, destroyed));
    bool afterWait = false;
    auto routine = [&]() -> Routine {
        co_await NextFrame();
        // Covers the caller as well as its sibling: the caller still reaches its next wait but
        // does not come back from it.
        host.StopRoutines();
        co_await NextFrame();
        afterWait = true;
    };
    RoutineHandle self = host.StartRoutine(routine());
    Frames(3);
    EXPECT_FALSE(afterWait);
    EXPECT_FALSE(self.Running());
    EXPECT_FALSE(sibling.Running());
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    host.GetObject().SetActive(false);
    bool ran = false;
    auto routine = [&]() -> Routine {
        ran = true;
        co_return;
    };
    EXPECT_FALSE(host.StartRoutine(routine()).Running());
    // Not even the part before a first wait may run, although a routine on an active object starts
    // inside StartRoutine.
    EXPECT_FALSE(ran);
}

TEST_F(RoutineTest, ARoutineMovesToAWorkerAndBackToTheMainThreadInALaterFrame) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id worker;
    std::thread::id back;
    int leftAt = -1;
    int backAt = -1;
    auto routine = [&]() -> Routine {
        leftAt = steps;
        co_await ToPool();
        worker = std::this_thread::get_id();
        co_await ToMain();
        back = std::this_thread::get_id();
        backAt = steps;
    };
    RoutineHandle handle = host.StartRoutine(routine());
    FramesUntil([&] { return !handle.Running(); });
    EXPECT_NE(worker, main);
    // A default id stands for no thread, so this shows that the line on the worker ran.
    EXPECT_NE(worker, std::thread::id());
    EXPECT_EQ(back, main);
    // Coming back takes at least one frame, even when the worker is done at once, because the
    // routine left at step 0 during StartRoutine.
    EXPECT_GT(backAt, leftAt);
}

TEST_F(RoutineTest, PoolWorkHandsItsResultOrItsExceptionToTheRoutine) {
    int result = 0;
    std::string error;
    bool done = false;
    auto routine = [&]() -> Routine {
        // The routine waits without blocking the main thread, which keeps stepping frames. In the
        // second call the exception is thrown on a worker and comes out of the co_await, where the
        // routine can catch it.
        result = co_await RunOnPool([] { return 6 * 7; });
        try {
            co_await RunOnPool([] { throw std::runtime_error("no result"); });
        } catch (const std::runtime_error& thrown) {
            error = thrown.what();
        }
        // Set last, so stepping goes on until both pieces of work are finished.
        done = true;
    };
    host.StartRoutine(routine());
    FramesUntil([&] { return done; });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(error, "no result");
}

TEST_F(RoutineTest, ARoutineStoppedWhileOnAWorkerIsDestroyedOnTheMainThread) {
    std::thread::id destroyedOn;
    struct Marker {
        std::thread::id* on;
        ~Marker() { *on = std::this_thread::get_id(); }
    };
    // Atomic because the main thread writes it while a worker reads it.
    std::atomic<bool> release = false;
    auto routine = [&]() -> Routine {
        Marker marker{&destroyedOn};
        co_await ToPool();
        // Keeps the routine away from ToMain until the test has stopped it and made its checks.
        while (!release) {
            std::this_thread::yield();
        }
        co_await ToMain();
    };
    RoutineHandle handle = host.StartRoutine(routine());
    handle.Stop();
    EXPECT_FALSE(handle.Running());
    // The routine has ended by its handle, but its frame is in use away from the main thread, so
    // the marker must not have been destroyed yet.
    EXPECT_EQ(destroyedOn, std::thread::id());
    release = true;
    // Also keeps the locals alive until the routine that refers to them is gone.
    FramesUntil([&] { return destroyedOn != std::thread::id(); });
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace Engine

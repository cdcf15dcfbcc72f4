/*
 * Checks that pause, focus and quit notices reach the registered stop and continue services in
 * order, and that actions made on worker threads are run by the engine's main loop. The services
 * and the host's two events write to one process-wide list of calls, so a single comparison shows
 * their order. Services are registered once for the suite while the scene is cleared after each
 * test, so each test asks for the host instance itself. The dispatch is started at most once per
 * process, so the first test has meaning only while nothing has started it.
 */
#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "framework/sdk/host/MainThreadAction.h"
#include "framework/sdk/host/VGameObj.h"
#include "framework/sdk/host/VThreadService.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/sdk/store/VFile.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

#include <boost/json.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Veltra::VeltraCore::Scripts::Services;
using GameObjs::VGameObj;
using MainThreads::MainThreadAction;
using MainThreads::VThreadService;
using ::testing::ElementsAre;
using Veltra::VeltraCore::Scripts::Repositories::VDataPool;
using Veltra::VeltraCore::Scripts::Utils::VFile;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

struct FailingTerminal : GameObjs::ITerminalService {
    void OnPostStop() override { throw std::runtime_error("cannot stop"); }
};
struct CountingTerminal : GameObjs::ITerminalService {
    void OnPostStop() override { Calls().push_back("terminal"); }
};
struct CountingPioneer : GameObjs::IPioneerService {
    void OnPreContinue() override { Calls().push_back("pioneer"); }
};

class Listener : public Engine::Component {};

class Host : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static because this function returns before the first test runs, and a plain local would
        // be destroyed by then.
        static Platform::TempFolder folder;
        Platform::Files::SetDataFolder(folder.Path());
        // Registration order matters: the throwing service must come before the counting one, or
        // the test would not show that a failure leaves the later services running.
        VGameObj::AddTerminalService<FailingTerminal>();
        VGameObj::AddTerminalService<CountingTerminal>();
        VGameObj::AddTerminalService<VDataPool>();
        VGameObj::AddPioneerService<CountingPioneer>();
        VGameObj::AddPioneerService<VThreadService>();
    }
    void SetUp() override {
        Engine::Loop::Reset();
        Calls().clear();
        // The events outlive a single test while the listener does not. A subscription that
        // outlived its listener would show up as a second "stop" in the exact lists compared
        // below.
        listener = &Engine::Scene::Create("Listener").AddComponent<Listener>();
        VGameObj::OnGameStop.Subscribe(*listener, [] { Calls().push_back("stop"); });
        VGameObj::OnGameContinue.Subscribe(*listener, [] { Calls().push_back("continue"); });
    }
    void TearDown() override { Engine::Scene::Clear(); }

    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Engine::Loop::Step(0.02f);
        }
    }

    /// Once a run, as the start-up wave does.
    static void StartDispatch() {
        static bool started = false;
        if (!started) {
            VThreadService::Init();
            started = true;
        }
    }

    Listener* listener = nullptr;
};

TEST_F(Host, BeforeTheDispatchStartsNothingRunsAndNothingWaitsForIt) {
    auto action = std::make_shared<MainThreadAction<int>>([] { return 4; });
    // Starts at -1 so that the 0 expected after the refused call proves that TryInvoke itself
    // writes the result.
    int result = -1;
    // A default thread id means that no main thread is recorded yet. With any other id the
    // dispatch is already running and the expectations below do not apply.
    if (VThreadService::MainThreadId() != std::thread::id()) {
        GTEST_SKIP() << "another test of this process started the dispatch";
    }
    EXPECT_FALSE(action->TryInvoke(result));
    EXPECT_EQ(result, 0);
    // A refused TryInvoke leaves nothing in the queue, unlike the Invoke below, whose action waits
    // and runs in the first frame after the start.
    EXPECT_TRUE(VThreadService::MainThreadActions().IsEmpty());

    std::atomic<int> runs = 0;
    // The caller's only pointer to the action goes away with this statement, so the queue has to
    // keep the action alive until a frame runs it.
    std::make_shared<MainThreadAction<>>([&] { ++runs; })->Invoke();
    EXPECT_EQ(runs, 0) << "queued until the main thread is known";
    VGameObj::Instance();
    StartDispatch();
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(Host, TheHostIsOneComponentOnTheVeltraObject) {
    // Made before the host is first asked for, to show that the host joins an object already
    // bearing this name instead of creating a second one.
    Engine::Object& existing = Engine::Scene::Create("Veltra");
    VGameObj& host = VGameObj::Instance();
    EXPECT_EQ(&host.GetObject(), &existing);
    EXPECT_EQ(&VGameObj::Instance(), &host);
    EXPECT_TRUE(Engine::Scene::KeptAcrossLoads(existing));
    EXPECT_TRUE(VGameObj::ApplicationRunning());
    EXPECT_EQ(&host.AddIfNotExist<Listener>(), &host.AddIfNotExist<Listener>());
}

TEST_F(Host, StopsAndContinuesOnceHoweverManyNoticesCome) {
    VGameObj::Instance();
    // Two notices of leaving and two of returning give one stop and one continue. On a stop the
    // event comes before the terminal services; on a continue the pioneer services come before the
    // event.
    Engine::Scene::BroadcastPause(true);
    Engine::Scene::BroadcastFocus(false);
    Engine::Scene::BroadcastPause(false);
    Engine::Scene::BroadcastFocus(true);
    // The failing terminal service comes first and keeps no other from running.
    EXPECT_THAT(Calls(), ElementsAre("stop", "terminal", "pioneer", "continue"));

    Calls().clear();
    Engine::Scene::BroadcastPause(true);
    // The pause has already stopped the host, so quitting adds no second "stop", yet it still ends
    // the running state.
    Engine::Scene::BroadcastQuit();
    EXPECT_THAT(Calls(), ElementsAre("stop", "terminal"));
    EXPECT_FALSE(VGameObj::ApplicationRunning());
}

TEST_F(Host, AStopSavesTheDataPool) {
    VGameObj::Instance();
    VDataPool::Instance().Save<std::string>("server_account_id", "42a");
    // Nothing here saves the pool directly: the file exists only because the pool is registered as
    // a terminal service and the pause triggers a stop.
    Engine::Scene::BroadcastPause(true);
    auto text = Platform::Files::ReadText(VFile(std::string(VDataPool::DataFile)).GetFilePath());
    ASSERT_TRUE(text);
    // Each value is kept as JSON text inside a JSON string, so the text 42a comes back with its
    // own quotes.
    EXPECT_EQ(boost::json::parse(*text).at("server_account_id"), "\"42a\"");
}

TEST_F(Host, WorkersHandOverOneActionAFrameInOrder) {
    VGameObj::Instance();
    StartDispatch();
    std::vector<int> ran;
    // Joining before the first frame puts all three actions in the queue, so the growth of the
    // list by one per frame is due to the dispatch and not to the worker's pace.
    std::thread([&] {
        for (int item = 1; item <= 3; ++item) {
            std::make_shared<MainThreadAction<>>([&ran, item] { ran.push_back(item); })->Invoke();
        }
    }).join();
    Frames(1);
    EXPECT_THAT(ran, ElementsAre(1));
    Frames(1);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    Frames(1);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));

    bool now = false;
    std::make_shared<MainThreadAction<>>([&] { now = true; })->Invoke();
    EXPECT_TRUE(now) << "on the main thread it runs before Invoke returns";

    std::atomic<bool> answered = false;
    int result = 0;
    std::thread worker([&] {
        auto action = std::make_shared<MainThreadAction<int>>([] { return 7; });
        action->TryInvoke(result);
        answered = true;
    });
    // The worker waits inside TryInvoke until a frame has run its action, so this thread must keep
    // stepping. Joining first would leave both threads waiting for each other.
    while (!answered) {
        Frames(1);
    }
    worker.join();
    EXPECT_EQ(result, 7);

    std::atomic<bool> failed = false;
    std::thread failing([&] {
        auto action = std::make_shared<MainThreadAction<int>>([]() -> int { throw std::runtime_error("no"); });
        int ignored = 0;
        // The action throws on the main thread, but the exception is delivered to the worker that
        // asked for the result.
        EXPECT_THROW(action->TryInvoke(ignored), std::runtime_error);
        failed = true;
    });
    while (!failed) {
        Frames(1);
    }
    failing.join();
}

}  // namespace

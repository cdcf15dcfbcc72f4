/*
 * Checks the start-up: steps registered by type run as routines, and one completion signal ends
 * the run. Tests add their steps before calling Init and then move time by hand, since no engine
 * loop runs here. A pass drains the main queue, steps the loop by one frame and sleeps briefly so
 * that worker threads can get on. The fixture counts the completions, which shows both that a run
 * ended and that it did not end twice.
 */
#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "framework/core/VGenerics.h"
#include "framework/sdk/actions/VAction.h"
#include "framework/sdk/host/VGameObj.h"
#include "framework/sdk/host/VThreadService.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/services/Service.h"
#include "net/config/VeltraConfig.h"
#include "net/repositories/VPlayerInfoRepo.h"
#include "net/sdk/VeltraAdvertisingId.h"
#include "net/sdk/VeltraMain.h"
#include "net/sdk/VeltraSDKInit.h"
#include "net/sdk/WaitInit.h"
#include "platform/Files.h"
#include "platform/Workers.h"
#include "providers/advertising/IAdvertisingId.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

using namespace Veltra::VeltraCore::Scripts;
using Inits::IVInit;
using Inits::VeltraMain;
using Utils::Entities::ExecState;
using Utils::Generics::VGenerics;
using Utils::Sequences::Core::Enumerator;

// Kept outside the fixture because the steps are registered by type and are given no pointer to
// it.
int stepsRun = 0;

// Breaks after its first yield, so the exception comes out when the routine is resumed and not
// while it is being started.
struct FailingStep : IVInit {
    Enumerator Init() override {
        co_yield nullptr;
        throw std::runtime_error("this step broke");
    }
};
struct CountingStep : IVInit {
    Enumerator Init() override {
        ++stepsRun;
        co_yield nullptr;
    }
};

// Has no behaviour of its own; the subscription needs a component as its owner.
class Listener : public Engine::Component {};

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / fmt::format("tavimo-startup-{}", ::getpid());
        std::filesystem::remove_all(folder);
        Platform::Files::SetDataFolder(folder);
        Engine::Loop::Reset();
        Engine::InstallRoutines();
        Listener& listener = Engine::Scene::Create("Listener").AddComponent<Listener>();
        // The callback holds the fixture's this, and the subscription is tied to the listener,
        // which TearDown destroys with the scene.
        VeltraMain::OnInitComplete.Subscribe(listener, [this] { ++completions; });
    }
    void TearDown() override {
        Engine::Scene::Clear();
        std::filesystem::remove_all(folder);
    }
    /// Frames until the start-up has ended, letting workers and the main queue run between them.
    void RunUntilComplete(int frames = 600) {
        // Ends at the first completion or after the given number of frames, so a start-up that
        // never finishes fails a later check and does not hang the run. At 600 frames with a sleep
        // of 1 ms each, that is at least 0.6 seconds.
        for (int frame = 0; frame < frames && completions == 0; ++frame) {
            // Runs before the step, so routines resumed in this frame already see what the workers
            // posted.
            Platform::MainQueue::RunAll();
            Engine::Loop::Step(1 / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::filesystem::path folder;
    int completions = 0;
};

TEST_F(Startup, AFailingStepMarksTheRunButTheRestRunAndItEndsOnce) {
    // The broken step is added first, so the counting step can run only if the failure does not
    // stop the sequence.
    VGenerics::Add<IVInit, FailingStep>();
    VGenerics::Add<IVInit, CountingStep>();
    VeltraMain::Init();
    VeltraMain::Init();  // already running
    RunUntilComplete();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stepsRun, 1) << "one run, and the step after the broken one ran";
    // A step that threw does not turn the end state into Failed.
    EXPECT_EQ(VeltraMain::InitState(), ExecState::Succeed);
    VeltraMain::Init();
    // Ten more frames give a second run, if one had been started, the time to show up in the
    // counts.
    for (int frame = 0; frame < 10; ++frame) {
        Engine::Loop::Step(1 / 60.0f);
    }
    EXPECT_EQ(stepsRun, 1) << "success is final";
    EXPECT_EQ(completions, 1);
}

struct FixedAdvertisingId : Tavimo::Providers::IAdvertisingId {
    std::optional<std::string> GetId() override { return "ad-123"; }
};

TEST_F(Startup, TheGamesStepsEndWithoutAServiceAndAWaitingActionRunsAfterThem) {
    FixedAdvertisingId advertising;
    // The service points at a local object, so it is set back to null at the end of the test,
    // before that object is gone.
    Brackwell::Runtime::Service<Tavimo::Providers::IAdvertisingId>::Set(&advertising);
    VGenerics::Add<IVInit, Inits::VeltraAdvertisingId>();
    VGenerics::Add<IVInit, Veltra::VeltraAnalytics::Scripts::VeltraSDKInit>();
    VGenerics::Add<IVInit, RemoteConfig::VeltraConfig::VConfigInit>();
    // With no host the configuration has no server to ask, which is why UpdateFromNet is expected
    // to fail further down. The start-up has to end all the same.
    RemoteConfig::VeltraConfig::SetHost("");
    Services::MainThreads::VThreadService::Init();
    Utils::VActions::Base::VAction::InitVAction();

    // Atomic because the action is scheduled and need not run on the test's own thread.
    std::atomic<bool> waited = false;
    auto waiting = std::make_shared<Inits::WaitInit<>>([&] { waited = true; });
    // Scheduled before Init, so the action really has something to wait for.
    waiting->Schedule();
    VeltraMain::Init();
    RunUntilComplete();
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(waited) << "it was queued before the start-up ended";
    EXPECT_EQ(RemoteConfig::VeltraConfig::UpdateFromNet(), ExecState::Failed);
    EXPECT_EQ(Inits::VeltraAdvertisingId::AdvertisingId(), "ad-123");
    EXPECT_EQ(Repositories::VDataPool::Instance().GetOrDefault<std::string>(
                  std::string(Inits::VeltraAdvertisingId::VELTRA_ADVERTISING_ID), ""),
              "ad-123");
    EXPECT_EQ(Repositories::News::VPlayerInfoRepo::SelfDefine::Properties().at("advertisingId"), "ad-123")
        << "it travels with the next configuration request";
    EXPECT_NE(Engine::Scene::FindObject(Veltra::VeltraAnalytics::Scripts::VeltraSDKInit::OBJECT_NAME), nullptr);
    // The action and the Firebase token may both come later than the completion, so frames go on
    // until both are there, 300 at the most.
    for (int frame = 0;
         frame < 300 && (!waited || Veltra::VeltraAnalytics::Scripts::VeltraFirebase::FirebaseToken().empty());
         ++frame) {
        Platform::MainQueue::RunAll();
        Engine::Loop::Step(1 / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(waited);
    EXPECT_TRUE(Veltra::VeltraAnalytics::Scripts::VeltraFirebase::IsInitialize());
    EXPECT_FALSE(Veltra::VeltraAnalytics::Scripts::VeltraFirebase::FirebaseToken().empty());
    Brackwell::Runtime::Service<Tavimo::Providers::IAdvertisingId>::Set(nullptr);
}

TEST_F(Startup, ADeviceWithoutAnAdvertisingIdKeepsTheOneStoredBefore) {
    const std::string key(Inits::VeltraAdvertisingId::VELTRA_ADVERTISING_ID);
    // This test sets no advertising service, so the step gets no new id and must not overwrite the
    // stored one.
    Repositories::VDataPool::Instance().Save(key, std::string("from-last-time"));
    VGenerics::Add<IVInit, Inits::VeltraAdvertisingId>();
    VeltraMain::Init();
    RunUntilComplete();
    EXPECT_EQ(Inits::VeltraAdvertisingId::AdvertisingId(), "from-last-time");
}

}  // namespace

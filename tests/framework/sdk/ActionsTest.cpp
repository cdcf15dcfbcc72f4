/*
 * Exercises the action classes: scheduling by delay and period, callbacks that throw, HTTP
 * requests, file downloads and the network probe. Scheduled actions wait in one static queue;
 * RunScheduler looks through it and hands due actions to workers, so the scheduler tests move a
 * virtual clock and then wait for the worker's effect. The request tests run on the real clock
 * against a local server, with short timeouts. Results are read through Done, Exception and the
 * returned value, which differ between a failed action and one that answered "no".
 */
#include "framework/sdk/LocalServer.h"
#include "framework/sdk/actions/DelayAction.h"
#include "framework/sdk/actions/HttpRequest.h"
#include "framework/sdk/actions/RepeatAction.h"
#include "framework/sdk/actions/UnitAction.h"
#include "framework/sdk/actions/VAction.h"
#include "framework/sdk/host/MainThreadAction.h"
#include "framework/sdk/host/VThreadService.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "platform/Time.h"
#include "support/ExitWhileWorking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace Veltra::VeltraCore::Scripts::Utils::VActions;
using Base::VAction;
using Platform::Clock;
using Platform::DateTime;
using Platform::TimeSpan;
using ::testing::HasSubstr;
using ::testing::Not;
using Variances::Chains::DelayAction;
using Variances::Ends::RepeatAction;
using Variances::Ends::ScheduleAction;
using Variances::Starts::FileGetRequest;
using Variances::Starts::HttpRequest;
using Variances::Starts::NetCheckRequest;
using Variances::Starts::UnitAction;

// Rethrowing is how the text of an exception_ptr is reached. The pointer must not be null, as
// rethrowing a null one is undefined.
std::string Message(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Waits up to `patience` for `condition`, looking every 5 ms.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    // Five seconds of patience means at most 1000 looks. The condition is tested before each
    // sleep, so one that already holds costs no wait.
    for (int i = 0; i < patience.count() / 5 && !condition(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Looks once more, because the condition may have come true during the last sleep.
    return condition();
}

/// The scheduler, looked at by hand under a virtual clock.
class Scheduler : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::UseVirtual(DateTime(2026, 3, 2, 12));
        // The queue is static and outlives a test, so it is emptied on both sides: a leftover
        // action would run under the next test's clock.
        VAction::ActionQueue().Clear();
    }
    void TearDown() override {
        VAction::ActionQueue().Clear();
        Clock::UseReal();
    }
};

TEST_F(Scheduler, ADelayCountsFromConstructionAndRunsOnAWorker) {
    // Written on a worker and read here, hence atomic.
    std::atomic<std::thread::id> ranOn{};
    auto soon = std::make_shared<DelayAction<>>([&] { ranOn = std::this_thread::get_id(); }, TimeSpan::FromSeconds(2));
    soon->Schedule();
    VAction::RunScheduler();
    EXPECT_EQ(VAction::ActionQueue().Count(), 1u) << "not due yet: back in the queue";
    Clock::Advance(TimeSpan::FromSeconds(2));
    VAction::RunScheduler();
    ASSERT_TRUE(WaitFor([&] { return soon->Done(); }));
    EXPECT_NE(ranOn.load(), std::this_thread::get_id());

    auto built = std::make_shared<DelayAction<int>>([] { return 5; }, TimeSpan::FromSeconds(2));
    int result = -1;
    // Two seconds have not passed yet, so the call is refused, and the output is reset from -1 to
    // 0 rather than left alone.
    EXPECT_FALSE(built->TryInvoke(result));
    EXPECT_EQ(result, 0);
    // The clock moves while the action is not queued at all. If the delay counted from Schedule,
    // the single look below would come too early.
    Clock::Advance(TimeSpan::FromSeconds(5));
    built->Schedule();
    VAction::RunScheduler();
    ASSERT_TRUE(WaitFor([&] { return built->Done(); })) << "built long before, it runs at the first look";
    EXPECT_EQ(built->Result(), 5);
}

TEST_F(Scheduler, CancellingAChainCancelsWhatItWrapsOnly) {
    std::atomic<int> runs = 0;
    auto delayed = std::make_shared<DelayAction<>>([&] { ++runs; }, TimeSpan::FromSeconds(1));
    delayed->Schedule();
    delayed->Cancel();
    Clock::Advance(TimeSpan::FromSeconds(1));
    VAction::RunScheduler();
    EXPECT_TRUE(WaitFor([&] { return runs == 1; })) << "a scheduled delay runs after its own Cancel";
}

/// What the work of `RunStarts` shares with the test. The work holds it too, so a run that a worker starts late never
/// reads a finished test's frame.
struct Runs {
    // Guards `starts` alone; the counters and the flag are atomics.
    std::mutex mutex;
    std::vector<double> starts;
    std::atomic<int> started = 0;
    std::atomic<int> finished = 0;
    std::atomic<int> released = 0;     // runs numbered below this may end
    std::atomic<bool> closed = false;  // every run, now or later, ends at once
};

/// Runs a periodic action whose work takes three seconds, and returns when each run started. Only this thread moves
/// the clock: a run holds its worker until this thread has let three seconds pass, so the timing is the rule's alone.
/// A wait that runs out ends the runs with a failure, and on the way out every run is let go, so nothing holds a
/// worker after the test.
std::vector<double> RunStarts(const std::function<std::shared_ptr<RepeatAction>(std::function<void()>)>& make) {
    constexpr int WORK_SECONDS = 3;
    auto runs = std::make_shared<Runs>();
    // Start times are virtual seconds since this moment.
    const DateTime begin = Clock::UtcNow();
    auto action = make([runs, begin] {
        {
            std::lock_guard guard(runs->mutex);
            runs->starts.push_back((Clock::UtcNow() - begin).TotalSeconds());
        }
        // Raised only after the start time is stored. The test thread moves the clock once it sees
        // this count rise, so a time read later could be up to three seconds off.
        const int number = runs->started++;
        // With `released` at 0, run 0 waits; at 1, run 0 may end while a run 1 would still wait.
        while (!runs->closed && runs->released <= number) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ++runs->finished;
    });
    // The destructor opens the gate on every way out, a thrown exception included. It is declared
    // after `runs`, so it is destroyed first and its reference stays valid.
    struct Close {
        Runs& runs;
        ~Close() { runs.closed = true; }
    } close{*runs};
    const auto settled = [&] { return runs->finished == runs->started; };

    action->Schedule();
    for (int second = 0; second < 40; ++second) {
        // Only this action is queued and only this thread moves the clock, so a due action is handed out now.
        const bool due = action->CanInvoke();
        // Read before the hand-over: a worker that starts at once would otherwise be counted
        // already, and the wait below would see no rise.
        const int before = runs->started;
        VAction::RunScheduler();
        if (due) {
            if (!WaitFor([&] { return runs->started > before; })) {
                ADD_FAILURE() << "a run handed to a worker at second " << second << " never started";
                break;
            }
            for (int worked = 0; worked < WORK_SECONDS; ++worked) {
                Clock::Advance(TimeSpan::FromSeconds(1));
            }
            // Keeps `second` equal to the virtual seconds passed. A run due at second 15 leaves it
            // at 18, and the last step of the loop moves both on to 19.
            second += WORK_SECONDS;
            runs->released = runs->started.load();
            // Both conditions matter. If the loop went on before the next run was queued,
            // RunScheduler could find the queue empty in the very second the run is due.
            if (!WaitFor([&] { return settled() && !VAction::ActionQueue().IsEmpty(); })) {
                ADD_FAILURE() << "the run of second " << second << " did not end and queue the next";
                break;
            }
        }
        Clock::Advance(TimeSpan::FromSeconds(1));
    }
    action->Cancel();
    // A run may still be held after a failed wait, so everything started is released before
    // waiting for the end.
    runs->released = runs->started.load();
    EXPECT_TRUE(WaitFor(settled)) << "a released run did not end";
    const int before = runs->started;
    // Thirty seconds are two whole periods of 15, enough for a repeat that survived Cancel to come
    // due.
    for (int look = 0; look < 30; ++look) {
        Clock::Advance(TimeSpan::FromSeconds(1));
        VAction::RunScheduler();
    }
    // Real time, not virtual: a worker that was wrongly given a run needs a moment to show it in
    // `started`.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(runs->started, before) << "a cancelled repeat never runs again";
    std::lock_guard guard(runs->mutex);
    // The vector is copied while the lock is still held, since the guard is released after the
    // return value is made.
    return runs->starts;
}

TEST_F(Scheduler, RepeatsPauseBetweenRunsAndSchedulesKeepARate) {
    auto repeats = RunStarts([](auto work) { return std::make_shared<RepeatAction>(work, TimeSpan::FromSeconds(15)); });
    ASSERT_GE(repeats.size(), 2u);
    // A repeat pauses 15 seconds after its work ends, and the work takes 3, so starts lie 18
    // apart.
    EXPECT_DOUBLE_EQ(repeats[1] - repeats[0], 18);

    auto schedules =
        RunStarts([](auto work) { return std::make_shared<ScheduleAction>(work, TimeSpan::FromSeconds(15)); });
    ASSERT_GE(schedules.size(), 3u);
    // A schedule measures from start to start, so the 3 seconds of work fit inside the 15. The
    // second gap shows that no drift builds up.
    EXPECT_DOUBLE_EQ(schedules[1] - schedules[0], 15);
    EXPECT_DOUBLE_EQ(schedules[2] - schedules[1], 15);
}

TEST(ActionQueues, AWorkerCanScheduleAndHandToTheMainThreadWhileTheProcessExits) {
    // As a repeat reschedules itself on a worker, and a fetch hands its end to the main thread.
    using Veltra::VeltraCore::Scripts::Services::MainThreads::MainThreadAction;
    using Veltra::VeltraCore::Scripts::Services::MainThreads::VThreadService;
    const auto action = std::make_shared<UnitAction<>>([] {});
    // The work captures the action by value and so shares its ownership, whichever thread is still
    // using it during the exit. A status of 0 is a normal end.
    EXPECT_EQ(Tavimo::Testing::ExitStatusWhileWorking([action] {
                  action->Schedule();
                  action->Cancel();
                  VThreadService::MainThreadActions().Enqueue(std::make_shared<MainThreadAction<>>([] {}));
                  (void)VThreadService::MainThreadActions().TryDequeue();
              }),
              0);
}

TEST(UnitAction, AThrowingCallbackIsRecordedNotThrown) {
    auto failing = std::make_shared<UnitAction<>>([] { throw std::runtime_error("broken"); });
    // Invoke keeps the exception for Exception() and returns normally, while InvokeAndGet below
    // has no value to give and lets it out to the caller. Done stays false in both cases.
    EXPECT_NO_THROW(failing->Invoke());
    EXPECT_FALSE(failing->Done());
    EXPECT_EQ(Message(failing->Exception()), "broken");

    auto typed = std::make_shared<UnitAction<int>>([]() -> int { throw std::runtime_error("no number"); });
    EXPECT_THROW(typed->InvokeAndGet(), std::runtime_error);
    EXPECT_FALSE(typed->Done());

    auto fine = std::make_shared<UnitAction<int>>([] { return 3; });
    EXPECT_EQ(fine->InvokeAndGet(), 3);
    EXPECT_TRUE(fine->Done());
    EXPECT_EQ(fine->Exception(), nullptr);
}

TEST(HttpRequest, AnswersAndFailuresAsTheCallerSeesThem) {
    Veltra::Testing::LocalServer server;
    auto request = [&](std::string path, std::string body = "") {
        auto made = std::make_shared<HttpRequest>();
        made->SetURL(server.Url(path));
        made->SetRequestType("POST");
        made->SetJsonBody(std::move(body));
        return made;
    };

    auto ok = request("/ok", R"({"a":1})");
    EXPECT_EQ(ok->InvokeAndGet(), "hello");
    EXPECT_TRUE(ok->Done());
    EXPECT_THAT(server.LastRequest(), HasSubstr("application/json"));
    EXPECT_THAT(server.LastRequest(), HasSubstr(R"({"a":1})"));

    // A body of blanks counts as no body, so no JSON content type is sent with it.
    auto blank = request("/ok", "   ");
    blank->Invoke();
    EXPECT_TRUE(blank->Done());
    EXPECT_THAT(server.LastRequest(), Not(HasSubstr("application/json")));

    auto failed = request("/fail");
    failed->Invoke();
    EXPECT_FALSE(failed->Done());
    // The message is the name of the status followed directly by the response body, here "oops".
    EXPECT_EQ(Message(failed->Exception()), "InternalServerErroroops");

    auto slow = request("/slow");
    slow->SetTimeout(TimeSpan::FromSeconds(0.3));
    slow->Invoke();
    EXPECT_FALSE(slow->Done());
    EXPECT_NE(slow->Exception(), nullptr);

    auto smuggling = request("/ok");
    // The line break would end the X-Id header and begin a second one, so the request has to fail
    // with an exception instead of completing.
    smuggling->SetHeaders(std::map<std::string, std::string>{{"X-Id", "1\r\nX-Admin: yes"}});
    smuggling->Invoke();
    EXPECT_FALSE(smuggling->Done());
    EXPECT_NE(smuggling->Exception(), nullptr);
}

TEST(FileGetRequest, OnlyAWholeDownloadCountsAsDone) {
    Platform::TempFolder folder;
    // The relative paths below, such as levels/1.txt, are resolved in this folder.
    Platform::Files::SetDataFolder(folder.Path());
    Veltra::Testing::LocalServer server;

    auto fetched = std::make_shared<FileGetRequest>(server.Url("/ok"), "levels/1.txt");
    fetched->Invoke();
    // Invoke does not wait for the download. Waiting for either outcome makes a failure show at
    // once instead of after the full five seconds.
    ASSERT_TRUE(WaitFor([&] { return fetched->Done() || fetched->Exception(); }));
    EXPECT_TRUE(fetched->Done());
    EXPECT_EQ(fetched->Progress(), 100);
    EXPECT_EQ(Platform::Files::ReadText("levels/1.txt"), "hello");

    auto missing = std::make_shared<FileGetRequest>(server.Url("/missing"), "levels/2.txt");
    missing->Invoke();
    ASSERT_TRUE(WaitFor([&] { return missing->Done() || missing->Exception(); }));
    EXPECT_FALSE(missing->Done());
    EXPECT_EQ(Message(missing->Exception()), "NotFoundno page");
    // A refused download must leave no file, or its error page could later be taken for a level.
    EXPECT_FALSE(Platform::Files::Exists("levels/2.txt"));

    auto unreachable = std::make_shared<FileGetRequest>("http://127.0.0.1:1/none", "levels/3.txt");
    unreachable->Invoke();
    ASSERT_TRUE(WaitFor([&] { return unreachable->Done() || unreachable->Exception(); }));
    EXPECT_FALSE(unreachable->Done());
}

TEST(NetCheckRequest, AnswersWhetherTheProbeAddressAnsweredAndNeverWithoutOne) {
    Veltra::Testing::LocalServer server;
    struct Case {
        std::string probe;
        bool reached;
    };
    // No address switches the probe off: it sends nothing and does not vouch for the network.
    for (const Case& probe : {Case{"", false}, Case{server.Url("/ok"), true}, Case{server.Url("/missing"), false},
                              Case{"http://127.0.0.1:1/none", false}}) {
        // The address is static and holds for every later check, which is why the test clears it
        // at the end.
        NetCheckRequest::SetProbeUrl(probe.probe);
        auto check = std::make_shared<NetCheckRequest>();
        check->SetTimeoutMs(2000);
        EXPECT_EQ(check->InvokeAndGet(), probe.reached) << probe.probe;
        EXPECT_TRUE(check->Done()) << "an unreachable address is an answer too: " << probe.probe;
        // The exception says why the network was not reached, while Done only says that the check
        // finished. The empty address counts as not reached and sets an exception too.
        EXPECT_EQ(check->Exception() == nullptr, probe.reached) << probe.probe;
    }
    // The last case goes to another port, so the newest request this server saw is the one before
    // it.
    EXPECT_THAT(server.LastRequest(), HasSubstr("GET /missing"));

    NetCheckRequest::SetProbeUrl(server.Url("/slow"));
    auto slow = std::make_shared<NetCheckRequest>();
    slow->SetTimeoutMs(300);
    EXPECT_FALSE(slow->InvokeAndGet());
    EXPECT_NE(slow->Exception(), nullptr);
    NetCheckRequest::SetProbeUrl("");
}

}  // namespace

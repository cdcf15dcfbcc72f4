/*
 * Exercises the main-thread queue, the shared thread pool and SerialWorker, mostly by blocking
 * jobs on latches and futures and watching what still gets done. Work on MainQueue runs only when
 * the test calls RunOne or RunAll, while pool and serial jobs run on other threads. Failing jobs
 * are mixed in to show that an exception ends just the job that threw it. The last test forks,
 * because it has to watch a whole process exit.
 */
#include "platform/Workers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Platform {
namespace {

using namespace std::chrono_literals;

TEST(Workers, MainQueueKeepsEachThreadsOrderAndDefersWhatActionsPost) {
    constexpr int THREADS = 4;
    constexpr int EACH = 500;
    std::vector<std::vector<int>> seen(THREADS);
    std::vector<std::thread> posters;
    for (int t = 0; t < THREADS; ++t) {
        posters.emplace_back([&seen, t] {
            for (int i = 0; i < EACH; ++i) {
                // The posting threads never touch seen; the actions run later on the test's own
                // thread, so the vectors need no lock.
                MainQueue::Post([&seen, t, i] { seen[t].push_back(i); });
            }
        });
    }
    for (auto& poster : posters) {
        poster.join();
    }
    EXPECT_TRUE(MainQueue::RunOne());
    // One of the 2,000 actions has already been run by RunOne, which leaves 1,999.
    EXPECT_EQ(MainQueue::RunAll(), size_t{THREADS * EACH - 1});
    for (const auto& values : seen) {
        ASSERT_EQ(values.size(), size_t{EACH});
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }

    int runs = 0;
    bool stop = false;
    // The action posts itself again, so a RunAll that also took newly posted actions would never
    // return.
    std::function<void()> again = [&] {
        ++runs;
        if (!stop) {
            MainQueue::Post(again);
        }
    };
    MainQueue::Post(again);
    MainQueue::Post([] { throw std::runtime_error("an action failed"); });
    MainQueue::Post([&] { ++runs; });
    // The failed action counts as run, and the repeat posted by the first one waits for the next
    // call. So three actions run, but runs is only 2.
    EXPECT_EQ(MainQueue::RunAll(), 3u);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(MainQueue::RunAll(), 1u);
    EXPECT_EQ(runs, 3);
    // Lets the last repeat run without posting another. The queue has to be empty before the
    // locals that the action refers to are gone.
    stop = true;
    EXPECT_TRUE(MainQueue::RunOne());
    EXPECT_FALSE(MainQueue::RunOne());
}

TEST(Workers, ThePoolRunsJobsSideBySideAndOutlivesFailures) {
    for (size_t i = 0; i < Workers::THREAD_COUNT; ++i) {
        Workers::Run([] { throw std::runtime_error("a job failed"); });
    }
    // Each job waits for all the others, so this only ends if every thread of the pool still runs.
    // Shared, since the pool's threads may still be leaving it when the test ends.
    auto together = std::make_shared<std::latch>(Workers::THREAD_COUNT + 1);
    for (size_t i = 0; i < Workers::THREAD_COUNT; ++i) {
        Workers::Run([together] { together->arrive_and_wait(); });
    }
    std::promise<void> done;
    // Takes the one place in the latch beyond the pool's threads, so done is set only once all the
    // blocking jobs are held at the same time.
    std::thread waiter([&] {
        together->arrive_and_wait();
        done.set_value();
    });
    EXPECT_EQ(done.get_future().wait_for(10s), std::future_status::ready);
    waiter.join();
}

TEST(Workers, ForEachRunsEveryItemOnceAndEndsEvenWithThePoolBlocked) {
    // Atomic, because the items may run on several threads at once.
    std::vector<std::atomic<int>> runs(100);
    Workers::ForEach(runs.size(), [&](size_t item) { ++runs[item]; });
    for (const auto& count : runs) {
        EXPECT_EQ(count, 1);
    }

    // With every thread of the pool held, the caller does all the work itself.
    auto release = std::make_shared<std::promise<void>>();
    const std::shared_future<void> held = release->get_future().share();
    auto started = std::make_shared<std::latch>(Workers::THREAD_COUNT);
    for (size_t i = 0; i < Workers::THREAD_COUNT; ++i) {
        Workers::Run([held, started] {
            started->count_down();
            held.wait();
        });
    }
    // Without this wait some pool threads could still be free and take a share of the items, and
    // the test would prove nothing.
    started->wait();
    std::vector<int> squares(50);
    // Each item writes an element of its own, so the vector needs no lock.
    Workers::ForEach(squares.size(), [&](size_t item) { squares[item] = static_cast<int>(item * item); });
    release->set_value();
    for (size_t i = 0; i < squares.size(); ++i) {
        EXPECT_EQ(squares[i], static_cast<int>(i * i));
    }
    Workers::ForEach(0, [](size_t) { FAIL() << "nothing to run"; });
}

TEST(Workers, SerialWorkerRunsOneJobAtATimeInOrder) {
    SerialWorker worker;
    std::vector<int> order;
    std::atomic<int> running = 0;
    std::atomic<int> overlaps = 0;
    for (int i = 0; i < 1000; ++i) {
        worker.Post([&, i] {
            // fetch_add returns the value from before the addition, so anything but 0 means
            // another job was still running.
            overlaps += running.fetch_add(1) != 0 ? 1 : 0;
            order.push_back(i);
            running.fetch_sub(1);
            // Thrown after the job has recorded itself and stepped out of running, so the expected
            // 1,000 entries and zero overlaps hold in spite of the failure.
            if (i == 10) {
                throw std::runtime_error("a job failed");
            }
        });
    }
    // Waits for the jobs before order is read, as it is a plain vector that the worker fills.
    ASSERT_TRUE(worker.Flush(10s));
    ASSERT_EQ(order.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(overlaps.load(), 0);
}

TEST(Workers, FlushGivesUpAfterItsTimeoutOnABlockedJob) {
    SerialWorker worker;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool after = false;
    worker.Post([released] { released.wait(); });
    worker.Post([&after] { after = true; });

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(worker.Flush(200ms));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 200ms);
    EXPECT_LT(waited, 2s);
    // The second job is queued behind the blocked one, so it can't have run yet.
    EXPECT_FALSE(after);

    release.set_value();
    EXPECT_TRUE(worker.Flush(10s));
    EXPECT_TRUE(after);
}

TEST(Workers, BlockedJobsDoNotHoldUpExit) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        static std::promise<void> never;
        const std::shared_future<void> blocked = never.get_future().share();
        {
            // Destroyed at the end of this block with one job blocked and another waiting, so the
            // destructor must return without finishing them.
            SerialWorker worker;
            worker.Post([blocked] { blocked.wait(); });
            worker.Post([] {});
        }
        SerialWorker kept;
        kept.Post([blocked] { blocked.wait(); });
        Workers::Run([blocked] { blocked.wait(); });
        std::this_thread::sleep_for(50ms);
        // Flush is expected to give up, which makes the exit code 0; a flush that succeeds gives
        // 1. std::exit does not unwind the stack, so kept is not destroyed and its thread is still
        // blocked at exit.
        std::exit(kept.Flush(100ms) ? 1 : 0);
    }
    int status = -1;
    // waitpid returns 0 while the child runs and leaves status at -1, so -1 after 100 rounds of 50
    // ms means that it is still running.
    for (int i = 0; i < 100 && waitpid(child, &status, WNOHANG) == 0; ++i) {
        std::this_thread::sleep_for(50ms);
    }
    if (status == -1) {
        kill(child, SIGKILL);
        // Collects the killed child, so that it doesn't stay behind as a zombie.
        waitpid(child, &status, 0);
        FAIL() << "the process did not exit within 5 s";
    }
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace Platform

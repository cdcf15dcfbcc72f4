/*
 * Checks the thread-shared containers: a table of per-key locks, a dictionary whose callbacks run
 * under a key's lock, and a queue with a size-limited variant. Each rule is shown with a few calls
 * where that is enough; the others are run from several threads through OnThreads, with totals
 * that come out wrong if an update or an item is lost. Lock ownership belongs to a thread, so
 * refusals are tested from a second thread, as the owner may enter again.
 */
#include "framework/sdk/entities/LockMap.h"
#include "framework/sdk/entities/VConcurrentDict.h"
#include "framework/sdk/entities/VQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Veltra::VeltraCore::Scripts::Utils::Entities;
using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

constexpr int ROUNDS = 1000;

// Every thread gets its own copy of `body` and an index from 0 to count - 1. All are joined before
// the return, so a body may refer to the caller's locals.
template <class Body>
void OnThreads(int count, Body body) {
    std::vector<std::thread> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back(body, index);
    }
    for (auto& thread : threads) {
        thread.join();
    }
}

TEST(LockMap, AKeyIsReentrantForItsOwnerAndRefusedToOthers) {
    LockMap<std::string> locks;
    auto outer = locks.TryLock("a");
    ASSERT_TRUE(outer);
    {
        auto inner = locks.TryLock("a");
        EXPECT_TRUE(inner);
    }
    // Starts as true, so the false expected below proves that the thread ran and was refused.
    bool otherGotIt = true;
    std::thread([&] { otherGotIt = locks.TryLock("a").has_value(); }).join();
    EXPECT_FALSE(otherGotIt) << "one level is still held after the inner release";

    outer.reset();
    std::thread([&] { otherGotIt = locks.TryLock("a").has_value(); }).join();
    EXPECT_TRUE(otherGotIt);
}

TEST(LockMap, TheWholeTableWaitsForKeysAndRefusesNewOnes) {
    LockMap<int> locks;
    // Held in an optional so that the key can be given back at a chosen point, before the scope
    // ends.
    std::optional<LockMap<int>::Key> held = locks.Lock(1);
    std::atomic<bool> granted = false;
    std::thread whole([&] {
        auto all = locks.LockAll();
        granted = true;
    });
    // Key 2 is free, so TryLock succeeds until the other thread has asked for the whole table;
    // each key taken here is dropped at once. The loop also ends if the table is granted too
    // early, which the check after it catches.
    while (!granted) {
        // Once the whole table is asked for, even a free key is refused.
        if (!locks.TryLock(2)) {
            break;
        }
        std::this_thread::yield();
    }
    EXPECT_FALSE(granted);
    // Must come before the join: the other thread waits in LockAll for this key.
    held.reset();
    whole.join();
    EXPECT_TRUE(granted);
    EXPECT_TRUE(locks.TryLock(2));
}

TEST(VConcurrentDict, ComputeMayRemoveItsOwnKeyAndStillStores) {
    VConcurrentDict<std::string, int> dict;
    dict.Set("k", 1);
    int result = dict.Compute("k", [&](bool present, int value) {
        EXPECT_TRUE(present);
        // The callback re-enters the dictionary on the key that Compute is working on. The removal
        // succeeds, and the returned 1 + 1 is stored all the same.
        EXPECT_TRUE(dict.Remove("k"));
        return value + 1;
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(dict.GetOrDefault("k", 0), 2);
}

TEST(VConcurrentDict, ComputeOnOneKeyFromManyThreadsLosesNoUpdate) {
    VConcurrentDict<int, int> dict;
    OnThreads(4, [&](int) {
        for (int round = 0; round < ROUNDS; ++round) {
            dict.Compute(7, [](bool present, int value) { return present ? value + 1 : 1; });
            dict.ComputeIfPresent(7, [](const int& value) { return value + 1; });
        }
    });
    // Each round adds two: the first call adds one, or stores 1 if the key is new, and the second
    // adds one more. Four threads of 1000 rounds make 8000.
    EXPECT_EQ(dict.At(7), 8 * ROUNDS);
}

TEST(VConcurrentDict, ChangesOfManyKeysAndClearsInterleaveSafely) {
    VConcurrentDict<int, std::string> dict;
    std::atomic<bool> stop = false;
    std::thread clearer([&] {
        while (!stop) {
            dict.Clear();
            std::this_thread::yield();
        }
    });
    OnThreads(3, [&](int index) {
        for (int round = 0; round < ROUNDS; ++round) {
            // The threads share 16 keys: index 0 starts at key 0, index 1 at 1000 % 16 = 8 and
            // index 2 at 0 again, so they keep meeting on the same ones.
            const int key = (index * ROUNDS + round) % 16;
            dict.Compute(key, [](bool, const std::string& value) { return value + "x"; });
            dict.GetOrSet(key, "set");
            dict.Replace(key, "replaced");
            dict.Contains(key, "replaced");
            dict.Items();
            dict.Remove(key);
        }
    });
    // Set after the workers have been joined, so clears go on throughout their run.
    stop = true;
    clearer.join();
    dict.Clear();
    EXPECT_EQ(dict.Count(), 0u);
}

TEST(VConcurrentDict, NoValueStoresNothingAndRemovesAPresentKey) {
    VConcurrentDict<std::string, std::string> dict;
    auto absent = dict.ComputeIfAbsent("a", [] { return std::optional<std::string>(); });
    // The first part says that the callback ran, the empty second part that it gave no value to
    // store.
    EXPECT_EQ(absent, std::pair(true, std::optional<std::string>()));
    EXPECT_FALSE(dict.ContainsKey("a"));

    dict.Set("queue", "[1,2]");
    auto present = dict.ComputeIfPresent("queue", [](const std::string&) { return std::optional<std::string>(); });
    EXPECT_TRUE(present.first);
    EXPECT_FALSE(dict.ContainsKey("queue"));

    dict.Set("c", "kept");
    dict.Compute("c", [](bool, const std::string&) { return std::optional<std::string>(); });
    EXPECT_FALSE(dict.ContainsKey("c"));
}

TEST(VConcurrentDict, OperationsLeaveWhatTheirCaseSays) {
    VConcurrentDict<std::string, int> dict;
    dict.Set("present", 5);

    int calls = 0;
    EXPECT_EQ(dict.GetOrSet("present", 9), 5);
    EXPECT_EQ(dict.GetOrSet("new", 9), 9);
    EXPECT_FALSE(dict.Replace("absent", 3));
    EXPECT_TRUE(dict.Replace("present", 6));
    dict.Add("present", 8);
    // Add has overwritten 6 with 8, and for a present key the stored value comes back without the
    // callback being called.
    EXPECT_EQ(dict.ComputeIfAbsent("present", [&] { return ++calls; }), std::pair(false, 8));
    EXPECT_FALSE(dict.ComputeIfAbsent("present", [&] { ++calls; }));
    // A callback without a result is run for the absent key, but stores nothing: "other" is not
    // among the items at the end.
    EXPECT_TRUE(dict.ComputeIfAbsent("other", [&] { ++calls; }));
    EXPECT_EQ(dict.ComputeIfPresent("absent", [&](const int&) { return ++calls; }), std::pair(false, 0));
    EXPECT_FALSE(dict.ComputeIfPresent("absent", [&](const int&) { ++calls; }));
    EXPECT_TRUE(dict.Contains("present", 8));
    EXPECT_FALSE(dict.Contains("present", 5));
    EXPECT_THROW(dict.At("absent"), std::out_of_range);

    EXPECT_EQ(calls, 1) << "only the callback for the absent key ran";
    EXPECT_THAT(dict.Items(), UnorderedElementsAre(Pair("present", 8), Pair("new", 9)));
}

TEST(VConcurrentDict, AThrowingCallbackChangesNothingAndFreesTheKey) {
    VConcurrentDict<std::string, int> dict;
    dict.Set("k", 1);
    EXPECT_THROW(dict.Compute("k", [](bool, int) -> int { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_EQ(dict.At("k"), 1);
    // Done on another thread because the lock is re-entrant: this thread could set the key even if
    // the failed call had kept it, while another would wait forever.
    std::thread([&] { dict.Set("k", 2); }).join();
    EXPECT_EQ(dict.At("k"), 2);
}

TEST(VQueue, DrainsRemovesAndLimits) {
    VQueue<int> queue;
    queue.EnqueueAll(std::vector{1, 2, 1, 3});
    // Removes the first match and keeps the second 1, so 1, 2, 1, 3 becomes 2, 1, 3. Clear then
    // returns what it drains, in order.
    queue.Remove(1);
    EXPECT_THAT(queue.Clear(), ElementsAre(2, 1, 3));
    EXPECT_TRUE(queue.IsEmpty());

    // The limit lets one more in than it names.
    VLimitQueue<int> limited(2);
    // With a limit of 2 the queue holds 1, 2, 3, and adding 4 pushes out the oldest.
    for (int item : {1, 2, 3, 4}) {
        limited.Enqueue(item);
    }
    EXPECT_THAT(limited.Clear(), ElementsAre(2, 3, 4));
}

TEST(VQueue, ProducersAndConsumersShareEveryItemOnce) {
    VQueue<int> queue;
    std::vector<std::atomic<int>> seen(2 * ROUNDS);
    OnThreads(4, [&](int index) {
        for (int round = 0; round < ROUNDS; ++round) {
            // Threads 0 and 1 produce 0 to 999 and 1000 to 1999, so each number is unique and
            // serves as its index in `seen`. Threads 2 and 3 consume.
            if (index < 2) {
                queue.Enqueue(index * ROUNDS + round);
            } else if (auto item = queue.TryDequeue()) {
                ++seen[*item];
            }
        }
    });
    // A consumer makes a fixed number of tries and may find the queue empty, so items can be left
    // over and are counted here.
    for (int item : queue.Clear()) {
        ++seen[item];
    }
    for (size_t item = 0; item < seen.size(); ++item) {
        // A 0 would be a lost item and a 2 one that was handed out twice.
        ASSERT_EQ(seen[item], 1) << item;
    }
}

}  // namespace

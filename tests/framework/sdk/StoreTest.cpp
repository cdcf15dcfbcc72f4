/*
 * Checks the SDK's text files, the key-value pool stored in one of them, and the date helpers. The
 * pool keeps each value as JSON text and a new pool reads the file by itself, so tests save with
 * one pool and verify with another. The file tests share one folder and depend on SetUp to empty
 * it, as a file left by one test would be loaded by the next one's pool. Resource limits, the log
 * listener and the clock are process-wide, so the tests that change them put them back.
 */
#include "framework/sdk/store/VDataPool.h"
#include "framework/sdk/store/VFile.h"
#include "framework/sdk/store/VTime.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"
#include "platform/Time.h"

#include <boost/json.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Veltra::VeltraCore::Scripts::Repositories::VDataPool;
using Veltra::VeltraCore::Scripts::Utils::VFile;
namespace VTime = Veltra::VeltraCore::Scripts::Repositories::VTime;
namespace fs = std::filesystem;

/// The data folder is read once a run, so every test of this process shares one and starts with it empty.
class SdkFiles : public ::testing::Test {
protected:
    void SetUp() override {
        static Platform::TempFolder folder;
        Platform::Files::SetDataFolder(folder.Path());
        // Asked for only after the data folder is set, since the first answer holds for the whole
        // run.
        data = VFile::PersistentDataPath() / "data";
        fs::remove_all(data);
    }

    fs::path data;
};

TEST_F(SdkFiles, NamesWithOrWithoutTheEndingAreOneFile) {
    EXPECT_EQ(VFile("missing").Load(), std::nullopt);
    // SetUp removed this folder, so the failed load above has made it again: using a VFile creates
    // its folder even when there is nothing to read.
    EXPECT_TRUE(fs::is_directory(data));

    EXPECT_TRUE(VFile("settings").Save("one"));
    EXPECT_EQ(VFile("settings.txt").Load(), "one");
    EXPECT_TRUE(VFile("settings.txt").Append("two"));
    EXPECT_EQ(VFile("settings").Load(), "onetwo");
    // The pool's file name contains a subfolder, and that folder too exists once the path has been
    // used.
    EXPECT_EQ(VFile(std::string(VDataPool::DataFile)).GetFilePath(), data / "Sdk/Data.txt");
    EXPECT_TRUE(fs::is_directory(data / "Sdk"));

    EXPECT_TRUE(VFile("numbers").Save(std::vector{1, 2}));
    EXPECT_EQ(VFile("numbers").Load<std::vector<int>>(), (std::vector{1, 2}));
    // The file holds "onetwo", which is no JSON list. A typed load then gives an empty value and
    // does not throw.
    EXPECT_EQ(VFile("settings").Load<std::vector<int>>(), std::vector<int>()) << "text that does not fit";

    VFile("numbers").Delete();
    EXPECT_FALSE(fs::exists(data / "numbers.txt"));
    EXPECT_NO_THROW(VFile("numbers").Delete());
}

TEST_F(SdkFiles, PoolValuesReadAsTheirCasesSay) {
    VDataPool pool;
    // GetOrSet stores its default in the pool, while GetOrDefault only returns it, as the missing
    // key further down shows.
    EXPECT_EQ(pool.GetOrSet<int>("v_elo_to_server", 0), 0);
    pool.Save<int>("v_elo_to_server", 1520);
    EXPECT_EQ(pool.GetOrSet<int>("v_elo_to_server", 0), 1520);

    EXPECT_EQ(pool.GetOrDefault<std::string>("server_account_id", "sdk-id"), "sdk-id");
    EXPECT_FALSE(pool.HasKey("server_account_id"));
    pool.Save<std::string>("server_account_id", "42a");
    EXPECT_EQ(pool.GetOrDefault<std::string>("server_account_id", "sdk-id"), "42a");

    // A text that is not a number reads as absent: left alone by a read, replaced by a read that sets.
    pool.Save<std::string>("count", "many");
    EXPECT_EQ(pool.GetOrDefault<int>("count", 7), 7);
    EXPECT_EQ(pool.GetOrDefault<std::string>("count", ""), "many");
    EXPECT_EQ(pool.GetOrSet<int>("count", 7), 7);
    // The failed number read has replaced "many" with 7. That is stored without quotes, so it no
    // longer reads as a string and the default comes back.
    EXPECT_EQ(pool.GetOrDefault<std::string>("count", "gone"), "gone");
    EXPECT_EQ(pool.GetOrDefault<int>("count", 0), 7);

    // The flag separates an absent key from a stored 0: the first call gives 0 and the second 1,
    // though the callback might be handed a 0 both times.
    auto counter = [](bool present, int value) { return present ? value + 1 : 0; };
    EXPECT_EQ(pool.Compute<int>("RecordCountapp_id", counter), 0);
    EXPECT_EQ(pool.Compute<int>("RecordCountapp_id", counter), 1);
    EXPECT_EQ(pool.GetOrDefault<int>("RecordCountapp_id", -1), 1);
}

TEST_F(SdkFiles, PoolComputationsOnPresentAndAbsentKeys) {
    VDataPool pool;
    pool.Save("Request_Queue", std::vector<std::string>{"a", "b"});
    std::vector<std::string> taken;
    auto [ran, left] =
        pool.ComputeIfPresent<std::vector<std::string>>("Request_Queue", [&](const std::vector<std::string>& stored) {
            // Copied out within the callback, because returning no value removes the stored list.
            taken = stored;
            return std::optional<std::vector<std::string>>();
        });
    EXPECT_TRUE(ran);
    EXPECT_EQ(left, std::nullopt);
    EXPECT_THAT(taken, ::testing::ElementsAre("a", "b"));
    EXPECT_FALSE(pool.HasKey("Request_Queue")) << "no value removes the key";

    EXPECT_EQ(pool.ComputeIfAbsent<int>("made", [] { return 3; }), std::pair(true, 3));
    // The key is present, so the second maker is not used: the result is false with the stored 3,
    // not 4.
    EXPECT_EQ(pool.ComputeIfAbsent<int>("made", [] { return 4; }), std::pair(false, 3));
    // Callbacks without a return value store nothing, so "other" stays absent although its
    // callback ran. The count ends at 4: one from "other", none from the skipped "made", and then
    // the stored 3.
    int calls = 0;
    EXPECT_FALSE(pool.ComputeIfAbsent("made", [&] { ++calls; }));
    EXPECT_TRUE(pool.ComputeIfAbsent("other", [&] { ++calls; }));
    EXPECT_FALSE(pool.HasKey("other"));
    EXPECT_TRUE(pool.ComputeIfPresent<int>("made", [&](int value) { calls += value; }));
    EXPECT_EQ(calls, 4);
}

TEST_F(SdkFiles, ThePoolFileHoldsEachValueAsJsonText) {
    VDataPool pool;
    pool.Save<std::string>("server_account_id", "42a");
    pool.Save<int>("v_elo_to_server", 1520);
    ASSERT_TRUE(pool.SaveData());

    auto stored = boost::json::parse(*Platform::Files::ReadText(data / "Sdk/Data.txt"));
    // Values are encoded twice, first each on its own and then as strings of the outer object, so
    // even the number 1520 appears in quotes.
    EXPECT_EQ(stored, boost::json::parse(R"({"server_account_id": "\"42a\"", "v_elo_to_server": "1520"})"));

    VDataPool reloaded;
    EXPECT_EQ(reloaded.GetOrDefault<std::string>("server_account_id", ""), "42a");
    EXPECT_EQ(reloaded.GetOrDefault<int>("v_elo_to_server", 0), 1520);
}

TEST_F(SdkFiles, AFailedSaveKeepsTheLastGoodPoolAndSaysSo) {
    VDataPool pool;
    pool.Save<int>("v_elo_to_server", 1520);
    ASSERT_TRUE(pool.SaveData());

    std::vector<std::string> errors;
    Platform::Log::SetListener([&](Platform::Log::Level level, std::string_view text) {
        if (level == Platform::Log::Level::Error) {
            errors.emplace_back(text);
        }
    });
    // This makes the file more than 65536 bytes long, far above the limit of 1024 set below, so
    // the write must break off.
    pool.Save("Request_Queue", std::string(64 * 1024, 'x'));
    // Exceeding the file size limit raises this signal, which by default ends the process.
    // Ignored, it lets the write return an error that SaveData can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. A process without privileges could not raise the hard limit
    // again afterwards.
    const rlimit small{1024, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = pool.SaveData();
    // The limit covers every file this process writes, so it is lifted before anything is checked
    // or reported.
    setrlimit(RLIMIT_FSIZE, &limit);
    // The listener refers to the local list of errors and must be gone before that list is.
    Platform::Log::SetListener({});

    EXPECT_FALSE(saved);
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("Data.txt")));
    // The new pool sees the first save only, which shows that the failed write did not damage or
    // replace the file.
    VDataPool reloaded;
    EXPECT_EQ(reloaded.GetOrDefault<int>("v_elo_to_server", 0), 1520);
    EXPECT_FALSE(reloaded.HasKey("Request_Queue"));
}

TEST_F(SdkFiles, PoolCountersFromManyThreadsLoseNothing) {
    VDataPool pool;
    constexpr int ROUNDS = 300;
    std::vector<std::thread> threads;
    for (int index = 0; index < 3; ++index) {
        threads.emplace_back([&] {
            for (int round = 0; round < ROUNDS; ++round) {
                // Reading, adding and storing must be one indivisible step: if two threads both
                // read 5 and stored 6, the total would fall short of 3 * 300 = 900. The other two
                // calls add contention on the same pool.
                pool.Compute<int>("counter", [](bool present, int value) { return present ? value + 1 : 1; });
                pool.GetOrSet<std::string>("token", "t");
                pool.SaveData();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(pool.GetOrDefault<int>("counter", 0), 3 * ROUNDS);
}

TEST(VTime, DatesAndDays) {
    EXPECT_EQ(VTime::DateToString(Platform::DateTime(2024, 3, 5, 17, 40)), "2024-03-05");
    EXPECT_EQ(VTime::StringToDate("2024-03-05").Day(), 5);
    EXPECT_THROW(VTime::StringToDate("5th of March"), std::invalid_argument);
    EXPECT_EQ(VTime::DateSinceEpoch(2 * 86'400'000), 2);
    // Days are rounded down, so one millisecond before the second day is complete still counts as
    // day 1.
    EXPECT_EQ(VTime::DateSinceEpoch(2 * 86'400'000 - 1), 1);

    // The virtual clock makes the expected numbers exact. These are expectations and not
    // assertions, so a mismatch still lets the test reach UseReal and restore the clock for
    // others.
    Platform::Clock::UseVirtual(Platform::DateTime(2026, 3, 2, 12));
    EXPECT_EQ(VTime::CurrentTimeMillis(), 1'772'452'800'000);
    EXPECT_EQ(VTime::CurrentTimeSec(), 1'772'452'800);
    Platform::Clock::UseReal();
}

}  // namespace

/*
 * Checks the debug console's commands and the log's store of recent lines. Both are reached
 * through static calls and keep their contents between calls, so the tests replace what they added
 * or compare counts with those from before.
 */
#include "home/debug/ConsoleCommands.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace Tavimo::Runtime::InGameDebug {
namespace {

TEST(ConsoleCommandsTest, ATypedLineRunsItsCommandWithTheWordsAfterIt) {
    std::vector<std::string> seen;
    // The stored command writes to a local by reference. Adding the same name again below replaces
    // it before that local goes out of scope.
    ConsoleCommands::Add("echo", "Says it back", "<text>", [&](const std::vector<std::string>& words) {
        seen = words;
        return std::string("said");
    });
    EXPECT_EQ(ConsoleCommands::Execute("  echo   one two "), "said");
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ConsoleCommands::Execute(""), "");
    EXPECT_EQ(ConsoleCommands::Execute("ech"), "Unknown command \"ech\" (help lists them)");

    // A command added again under its name replaces the first, and help lists each once.
    ConsoleCommands::Add("echo", "Says nothing", "", [](const std::vector<std::string>&) { return std::string(); });
    EXPECT_EQ(ConsoleCommands::Execute("echo x"), "");
    const std::string help = ConsoleCommands::Execute("help");
    EXPECT_NE(help.find("echo : Says nothing"), std::string::npos) << help;
    EXPECT_EQ(help.find("Says it back"), std::string::npos) << help;
}

TEST(LogRecentTest, KeepsTheLatestLinesInOrderAndCountsEveryOne) {
    const uint64_t before = Platform::Log::Written();
    for (size_t i = 0; i < Platform::Log::RECENT_LINES + 5; ++i) {
        Platform::Log::Info("line {}", i);
    }
    EXPECT_EQ(Platform::Log::Written() - before, Platform::Log::RECENT_LINES + 5);
    const std::vector<std::string> recent = Platform::Log::Recent();
    ASSERT_EQ(recent.size(), Platform::Log::RECENT_LINES);
    EXPECT_EQ(recent.front(), "[info] line 5");
    EXPECT_EQ(recent.back(), fmt::format("[info] line {}", Platform::Log::RECENT_LINES + 4));
}

}  // namespace
}  // namespace Tavimo::Runtime::InGameDebug

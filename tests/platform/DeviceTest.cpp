/*
 * Checks what the program reports about the machine and how it opens URLs. The tests steer it
 * through the process environment, LANG for the language and PATH for the opener, and through the
 * data folder, where the device id is kept. Environment changes are not undone, so they last for
 * the rest of the process.
 */
#include "platform/Device.h"

#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <thread>

namespace Platform {
namespace {

using namespace std::chrono_literals;

TEST(Device, LanguageIsTheLanguagePartOfLang) {
    // The language ends at the first underscore, dot or at sign and is lowercased. Three letters
    // pass, while digits, seven letters and the C and POSIX locales give "en".
    const std::pair<const char*, std::string_view> cases[] = {
        {"de_AT.UTF-8", "de"}, {"pt_BR", "pt"}, {"FR_fr", "fr"}, {"fil_PH.UTF-8", "fil"},
        {"en@euro", "en"},     {"ja", "ja"},    {"C", "en"},     {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"", "en"},      {"1234", "en"},  {"toolong_XX", "en"}};
    for (const auto& [lang, language] : cases) {
        setenv("LANG", lang, 1);
        EXPECT_EQ(Device::Language(), language) << lang;
    }
    unsetenv("LANG");
    EXPECT_EQ(Device::Language(), "en");
}

TEST(Device, TheIdIsMadeOnceAndKeptInThePreferences) {
    const TempFolder folder;
    // Must come before the first call of Id(), which stores its result under this folder.
    Files::SetDataFolder(folder / "data");
    const std::string id = Device::Id();
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(Device::Id(), id);
    // A separate Preferences object reads the file, so the id has reached it and is not just held
    // in memory.
    EXPECT_EQ(Preferences(folder / "data/preferences.db").GetString("device.id"), id);
}

TEST(Device, TheMachineIsDescribed) {
    EXPECT_EQ(Device::OsName(), "Linux");
    EXPECT_EQ(Device::PlatformName(), "linux");
    EXPECT_FALSE(Device::OsVersion().empty());
    EXPECT_FALSE(Device::Model().empty());
}

TEST(Device, OpenUrlHandsOnlyWebAndMailUrlsToTheOpenerAsOneArgument) {
    // A stand-in opener on the PATH writes down what it was given.
    const TempFolder folder;
    const auto written = folder / "arguments";
    {
        // The inner block closes the script before it is run: that flushes it, and Linux will not
        // execute a file still open for writing.
        std::ofstream opener(folder / "xdg-open");
        // Writes the number of arguments and then each on its own line. Appending keeps the output
        // of both calls.
        opener << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << written.string() << "'\n";
    }
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // The temporary folder comes first, so this script is found before an installed xdg-open.
    setenv("PATH", (folder.Path().string() + ":/usr/bin:/bin").c_str(), 1);

    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "data:text/html,x", "/usr/bin/id", "-help",
          "", "https://", "https://example.com/a b", "https://example.com/`id`", "https://example.com/|id",
          "https://example.com/\nid", "https://example.com/\"x", "https://example.com/<x>", "https://example.com/\\x",
          "https://example.com/{x}", "mailto:a@example.com?subject=\x01"}) {
        EXPECT_FALSE(Device::OpenUrl(refused)) << refused;
    }
    // Dollar, parentheses, semicolon and quotes must arrive unchanged, which they would not if a
    // shell read the URL.
    const std::string url = "https://example.com/path?a=1&b=$(id);c='x'";
    ASSERT_TRUE(Device::OpenUrl(url));
    // The scheme is matched without regard to case, and the URL is passed on as it was written.
    ASSERT_TRUE(Device::OpenUrl("MAILTO:help@example.com"));
    std::string seen;
    // OpenUrl may return before the script has written, so poll for up to two seconds. Two calls
    // with two lines each make four.
    for (int i = 0; i < 100 && std::count(seen.begin(), seen.end(), '\n') < 4; ++i) {
        std::this_thread::sleep_for(20ms);
        std::ifstream file(written);
        seen.assign(std::istreambuf_iterator<char>(file), {});
    }
    // The two may arrive in either order.
    EXPECT_NE(seen.find("1\n" + url + "\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("1\nMAILTO:help@example.com\n"), std::string::npos) << seen;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), '\n'), 4) << seen;
}

}  // namespace
}  // namespace Platform

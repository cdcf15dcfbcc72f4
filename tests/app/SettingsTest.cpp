/*
 * Feeds small JSON texts through a temporary file into Settings::Load, then checks which server
 * addresses and schemes count as secure.
 */
#include "app/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Tavimo {
namespace {

Settings Loaded(const std::string& json) {
    // The process id keeps test processes running side by side from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("tavimo-settings-" + std::to_string(getpid()));
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(file) << json;
    Settings settings = Settings::Load(file);
    std::filesystem::remove(file);
    return settings;
}

TEST(Settings, TheServerIsReachedOverTlsUnlessItIsOnThisMachineOrTheSchemeSaysOtherwise) {
    struct Case {
        const char* json;
        bool secure;
    };
    for (const Case& each : {
             Case{R"({"serverIp": "203.0.113.7"})", true},
             Case{R"({"serverIp": "game.invalid"})", true},
             Case{R"({"serverIp": "127.0.0.1"})", false},
             Case{R"({"serverIp": "localhost"})", false},
             Case{R"({"serverIp": "::1"})", false},
             Case{R"({"serverIp": "127.0.0.1", "serverScheme": "wss"})", true},
             Case{R"({"serverIp": "203.0.113.7", "serverScheme": "ws"})", false},
         }) {
        EXPECT_EQ(Loaded(each.json).ServerSecure(), each.secure) << each.json;
    }
    // ServerSecure is not called here, so loading itself must refuse the scheme.
    EXPECT_THROW(Loaded(R"({"serverScheme": "http"})"), std::exception);
}

}  // namespace
}  // namespace Tavimo

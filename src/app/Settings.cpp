/*
 * Loads the settings from a JSON file, checks the server scheme, and decides from scheme or
 * address whether the server connection is secure.
 */
#include "app/Settings.h"

#include "platform/Files.h"

#include <fmt/std.h>

namespace Tavimo {

Settings Settings::Load(const std::filesystem::path& file) {
    const auto text = Platform::Files::ReadText(file);
    if (!text) {
        throw Engine::Json::Error(fmt::format("cannot read the settings file {}", file));
    }
    Settings settings = Engine::Json::FromText<Settings>(*text, {.rejectUnknown = true, .source = file.string()});
    // An empty scheme passes, as it means that the address decides later.
    if (!settings.serverScheme.empty() && settings.serverScheme != SECURE_SCHEME &&
        settings.serverScheme != PLAIN_SCHEME) {
        throw Engine::Json::Error(fmt::format("{}, field serverScheme: \"{}\" is neither \"{}\" nor \"{}\"", file,
                                              settings.serverScheme, SECURE_SCHEME, PLAIN_SCHEME));
    }
    return settings;
}

// A scheme that is set wins over the address: "ws" gives false even for a remote host.
bool Settings::ServerSecure() const {
    if (!serverScheme.empty()) {
        return serverScheme == SECURE_SCHEME;
    }
    const bool loopback =
        serverIp == "localhost" || serverIp == "::1" || serverIp == "[::1]" || serverIp.starts_with("127.");
    return !loopback;
}

}  // namespace Tavimo

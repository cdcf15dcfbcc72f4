#include "app/Settings.h"

#include "platform/Files.h"

#include <fmt/std.h>

namespace Tavimo {

Settings Settings::Load(const std::filesystem::path& file) {
    const auto text = Platform::Files::ReadText(file);
    if (!text) {
        throw Engine::Json::Error(fmt::format("cannot read the settings file {}", file));
    }
    return Engine::Json::FromText<Settings>(*text, {.rejectUnknown = true, .source = file.string()});
}

}  // namespace Tavimo

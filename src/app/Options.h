#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Tavimo {

/// What the command line asked for.
struct Options {
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    bool offline = false;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> settingsFile;

    /// The driver: headless, virtual time, commands from `script` or standard input.
    bool drive = false;
    std::optional<std::filesystem::path> script;
    std::optional<uint64_t> seed;
    Engine::Vector2Int size{DEFAULT_WIDTH, DEFAULT_HEIGHT};
    /// The wall clock's start, as "2026-03-02T12:00:00Z"; the driver's clock is virtual.
    std::optional<std::string> clock;
    bool realTime = false;
    /// The driver steps every frame without drawing it: only `shot` draws. Many times faster in software.
    bool noDraw = false;

    /// Parses the command line. Prints help or a usage error and gives the exit code when the program should stop.
    static std::variant<Options, int> Parse(int argc, char** argv);
};

}  // namespace Tavimo

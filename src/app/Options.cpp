/*
 * Turns the command line into an Options value, or into an exit code when the program should stop:
 * 0 after help, 2 after a mistake. CLI11 writes the flags and the clock straight into the result,
 * while paths, seed and size land in locals first and are copied over only when given. What the
 * player leaves out so keeps its default or stays an empty optional.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace Tavimo {

std::variant<Options, int> Options::Parse(int argc, char** argv) {
    Options options;
    CLI::App app("Tavimo: stack the hexagons, clear the colours, build your city.", "tavimo");
    std::string data;
    std::string settings;
    std::string script;
    std::string size;
    uint64_t seed = 0;
    app.add_flag("--offline", options.offline, "Play without the game's services");
    app.add_option("--data", data, "Folder of the player's data (default: the XDG data folder)");
    app.add_option("--settings", settings, "Settings file (JSON) with the services' addresses")
        ->check(CLI::ExistingFile);
    app.add_flag("--drive", options.drive, "Run the driver: headless, commands from SCRIPT or standard input");
    app.add_option("--seed", seed, "Seed of the random generator (driver)");
    app.add_option("--size", size, "Window size in pixels, as 540x960");
    app.add_option("--clock", options.clock, "Start of the virtual wall clock, as 2026-03-02T12:00:00Z (driver)");
    app.add_flag("--real-time", options.realTime, "Let the driver run at real speed");
    // The last of the two wins, so that a script's own options can undo a runner's default.
    app.add_flag("--no-draw,!--draw-every-frame", options.noDraw,
                 "Let the driver draw only the frames it takes shots of (or every frame, the default)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("script", script, "Driver script (default: standard input)")->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help asked for is a success; any other mistake in the options is a usage error.
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    if (!data.empty()) {
        options.dataFolder = data;
    }
    if (!settings.empty()) {
        options.settingsFile = settings;
    }
    if (!script.empty()) {
        options.script = script;
    }
    // Asks whether the option was given, not whether the number is nonzero: --seed 0 is a real
    // seed.
    if (app.count("--seed") > 0) {
        options.seed = seed;
    }
    if (!size.empty()) {
        std::smatch match;
        // The whole text must match: 540x960 gives {540, 960}, while 540x960px is refused. At most
        // five digits a side keep std::stoi within int.
        if (!std::regex_match(size, match, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
            std::fprintf(stderr, "--size: expected WIDTHxHEIGHT, as 540x960, not \"%s\"\n", size.c_str());
            return 2;
        }
        options.size = {std::stoi(match[1]), std::stoi(match[2])};
    }
    // A given seed counts even when it is 0, since the optional is tested and not its value.
    // --draw-every-frame leaves noDraw false, so it passes without --drive.
    if (!options.drive && (options.script || options.seed || options.clock || options.realTime || options.noDraw)) {
        std::fprintf(stderr, "SCRIPT, --seed, --clock, --real-time and --no-draw belong to --drive\n");
        return 2;
    }
    return options;
}

}  // namespace Tavimo

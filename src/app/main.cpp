#include "app/Driver.h"
#include "app/Game.h"
#include "platform/Log.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // A write past the process's file-size limit then fails with EFBIG, which the stores take as a full disk, instead
    // of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    auto parsed = Tavimo::Options::Parse(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const Tavimo::Options& options = std::get<Tavimo::Options>(parsed);
    if (options.drive) {
        // The driver never needs a display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    try {
        Tavimo::Game game(options);
        return options.drive ? Tavimo::Driver(game, options).Run() : game.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavimo: %s\n", error.what());
        return 1;
    }
}

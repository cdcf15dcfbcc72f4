#pragma once

// What every harness shares: the game's registrations and assets, a data folder of its own, and a quiet log.
// A harness defines LLVMFuzzerTestOneInput and calls Fuzz::Start() first; a fault it finds crashes the process
// under the sanitizers, and anything that must never happen is stated with Fuzz::Require.

#include "app/Register.h"
#include "engine/assets/Assets.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace Fuzz {

/// Once per process. Errors and warnings about bad input are the expected answer, so the log says nothing; an
/// exception that the engine catches is printed, as it may be what the harness is after.
inline void Start() {
    static const bool started = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("tavimo-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(
                std::filesystem::temp_directory_path() / ("tavimo-fuzz-" + std::to_string(::getpid())), ignored);
        });
        Platform::Files::SetDataFolder(folder);
        Platform::Log::SetListener([](Platform::Log::Level, std::string_view) {});
        Engine::Assets::Index(Engine::Assets::DefaultFolders());
        Tavimo::RegisterEverything(Tavimo::Settings{});
        Engine::Loop::Reset();
        Engine::InstallRoutines();
        Engine::InstallTweens();
        return true;
    }();
    (void)started;
}

/// Destroys every object, and runs one frame so that what they left to the loop (tweens, routines) ends as in the
/// game.
inline void EndBoard() {
    Engine::Scene::Clear();
    Engine::Loop::Step(1.0f / 60);
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run with `what` when `condition` fails: libFuzzer then keeps the input that did it.
inline void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "Broken: %s\n", what);
        std::abort();
    }
}

}  // namespace Fuzz

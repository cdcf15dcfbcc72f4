#pragma once

#include <functional>

namespace Engine::Loop {

/// The parts of a frame, in the order they run. Engine systems hook into them when the app registers them.
enum class Phase {
    Input,     // platform events become pointer and key events
    Update,    // after every component's OnStart and OnUpdate
    Routines,  // routines waiting for the next frame or for time resume here
    Tweens,
    Late,  // layout
    Render,
    EndOfFrame,  // routines waiting for the end of the frame; then destroys, frees and scene loads
};

void Add(Phase phase, std::function<void()> system);

/// Runs one frame that lasted `unscaledDelta` seconds: fixed steps as many as the time calls for, then each phase.
void Step(float unscaledDelta);

/// Removes every system; for tests.
void Reset();

}  // namespace Engine::Loop

namespace Engine::Startup {

/// The start-up waves, in the order the app runs them.
enum class Wave { AfterCodeLoaded, BeforeSplash, BeforeFirstScene, AfterFirstScene };

void Add(Wave wave, std::function<void()> action);
void Run(Wave wave);

}  // namespace Engine::Startup

/*
 * Drives a frame from start to end and keeps the lists of start-up actions. `Step` advances the
 * clock, turns gathered time into fixed steps, lets the scene start and update its components,
 * runs the registered systems phase by phase and lets the scene close the frame. Systems and the
 * time still owed live in one static that lasts between frames.
 */
#include "engine/scene/Loop.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "platform/Log.h"

#include <array>
#include <vector>

namespace Engine::Loop {
namespace {

// More fixed steps than this in one frame means the game fell behind; the rest of the time is dropped.
constexpr int MAX_FIXED_STEPS = 8;

// Holds only while `EndOfFrame` is the last phase: one added after it would index past the array.
constexpr size_t PHASE_COUNT = static_cast<size_t>(Phase::EndOfFrame) + 1;

struct Systems {
    std::array<std::vector<std::function<void()>>, PHASE_COUNT> phases;
    float fixedDebt = 0;
};

Systems& TheSystems() {
    static Systems systems;
    return systems;
}

void RunPhase(Phase phase) {
    // Indexed: a system may add another.
    auto& systems = TheSystems().phases[static_cast<size_t>(phase)];
    for (size_t i = 0; i < systems.size(); ++i) {
        Platform::Log::Guarded(systems[i]);
    }
}

}  // namespace

void Add(Phase phase, std::function<void()> system) {
    TheSystems().phases[static_cast<size_t>(phase)].push_back(std::move(system));
}

void Step(float unscaledDelta) {
    Systems& systems = TheSystems();
    Time::Advance(unscaledDelta);
    RunPhase(Phase::Input);

    systems.fixedDebt += Time::Delta();
    int steps = 0;
    while (systems.fixedDebt >= Time::FIXED_DELTA && steps < MAX_FIXED_STEPS) {
        systems.fixedDebt -= Time::FIXED_DELTA;
        ++steps;
        Time::SetInFixedStep(true);
        Scene::RunFixedUpdates();
        Time::SetInFixedStep(false);
    }
    // Debt worth 10.5 steps runs 8 and forgets the other 2.5, so a slow frame cannot burden the
    // next one with ever more steps.
    if (steps == MAX_FIXED_STEPS) {
        systems.fixedDebt = 0;
    }

    Scene::RunStartsAndUpdates();
    RunPhase(Phase::Update);
    RunPhase(Phase::Routines);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Late);
    RunPhase(Phase::Render);
    RunPhase(Phase::EndOfFrame);
    Scene::EndFrame();
}

void Reset() {
    TheSystems() = {};
}

}  // namespace Engine::Loop

namespace Engine::Startup {
namespace {

std::array<std::vector<std::function<void()>>, 4>& Waves() {
    static std::array<std::vector<std::function<void()>>, 4> waves;
    return waves;
}

}  // namespace

void Add(Wave wave, std::function<void()> action) {
    Waves()[static_cast<size_t>(wave)].push_back(std::move(action));
}

// The actions stay in their list, so running a wave twice runs them twice.
void Run(Wave wave) {
    for (auto& action : Waves()[static_cast<size_t>(wave)]) {
        Platform::Log::Guarded(action);
    }
}

}  // namespace Engine::Startup

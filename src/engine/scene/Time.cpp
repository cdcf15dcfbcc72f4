/*
 * Keeps the game clock in one shared struct that `Advance` moves on and the getters read.
 */
#include "engine/scene/Time.h"

namespace Engine::Time {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    float scale = 1;
    uint64_t frame = 0;
    bool inFixedStep = false;
};

Clock clock;

}  // namespace

float Delta() {
    // A fixed step lasts 0.02 s whatever the scale or the frame's length.
    return clock.inFixedStep ? FIXED_DELTA : clock.delta;
}

float UnscaledDelta() {
    return clock.unscaledDelta;
}

double Elapsed() {
    return clock.elapsed;
}

double UnscaledElapsed() {
    return clock.unscaledElapsed;
}

float Scale() {
    return clock.scale;
}

void SetScale(float scale) {
    clock.scale = scale < 0 ? 0 : scale;
}

uint64_t Frame() {
    return clock.frame;
}

void Advance(float unscaledDelta) {
    clock.unscaledDelta = unscaledDelta;
    // The scale is applied here, so a `SetScale` in mid-frame shows from the next `Advance`: 0.1 s
    // at scale 0.5 gives 0.05.
    clock.delta = unscaledDelta * clock.scale;
    clock.unscaledElapsed += unscaledDelta;
    clock.elapsed += clock.delta;
    ++clock.frame;
}

void SetInFixedStep(bool inFixedStep) {
    clock.inFixedStep = inFixedStep;
}

}  // namespace Engine::Time

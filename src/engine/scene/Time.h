#pragma once

#include <cstdint>

/// Game time, advanced once a frame by the engine loop. Scaled time stops while the scale is 0; unscaled time does
/// not. Both are seconds.
namespace Engine::Time {

inline constexpr float FIXED_DELTA = 0.02f;

float Delta();
float UnscaledDelta();
/// Seconds of scaled game time since start.
double Elapsed();
double UnscaledElapsed();
float Scale();
void SetScale(float scale);
uint64_t Frame();
/// Seconds per fixed step; `Delta()` reads this inside `OnFixedUpdate`.
inline float FixedDelta() {
    return FIXED_DELTA;
}

/// Called by the loop only.
void Advance(float unscaledDelta);
void SetInFixedStep(bool inFixedStep);

}  // namespace Engine::Time

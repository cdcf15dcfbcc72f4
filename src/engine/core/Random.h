#pragma once

#include <cstdint>
#include <random>

/// The one random generator of the game. Without a seed it starts from the machine's entropy; the driver and tests
/// seed it so that the same seed gives the same run. Main thread only.
namespace Engine::Random {

void Seed(uint64_t seed);
/// A whole number in [min, maxExclusive); `min` when the range is empty.
int Range(int min, int maxExclusive);
/// A real number in [min, maxInclusive].
float Range(float min, float maxInclusive);
/// A real number in [0, 1].
float Value();
/// For code that needs a standard engine, such as std::shuffle.
std::mt19937_64& Engine();

}  // namespace Engine::Random

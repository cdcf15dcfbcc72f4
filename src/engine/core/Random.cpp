/*
 * Draws its numbers from one shared generator, so a seed also fixes how calls to the different
 * functions interleave.
 */
#include "engine/core/Random.h"

namespace Engine::Random {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

void Seed(uint64_t seed) {
    Engine().seed(seed);
}

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
}

float Range(float min, float maxInclusive) {
    if (maxInclusive <= min) {
        return min;
    }
    // A double holds 53 bits exactly; dividing by the largest such number lets `unit` reach 1.
    const double unit = static_cast<double>(Engine()() >> 11) / static_cast<double>((uint64_t(1) << 53) - 1);
    return static_cast<float>(min + (maxInclusive - min) * unit);
}

float Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace Engine::Random

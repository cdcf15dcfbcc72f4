#pragma once

#include "Recipe.h"

#include <vector>

/// Turns a recipe into samples. The same recipe always gives the same samples, noise included, so that a build
/// reproduces its sounds exactly.
namespace Synth {

/// Mono samples at the recipe's rate, one for each sample of its duration, where 1 is full scale. Nothing is clipped
/// or scaled here: a recipe that mixes louder than full scale gives samples beyond 1.
std::vector<float> Render(const Recipe& recipe);

}  // namespace Synth

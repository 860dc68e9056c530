#pragma once

#include <cstdint>

/// The game's dice. Main thread only, and not for secrets.
namespace engine::random {

/// Makes every later draw repeatable. Without it each run is different.
void seed(std::uint64_t value);

/// A whole number from `low` up to but excluding `high`; `low` when that leaves none.
int integer(int low, int high);

/// A number from 0 up to but excluding 1.
double unit();

/// A number between the two bounds.
float between(float low, float high);

} // namespace engine::random

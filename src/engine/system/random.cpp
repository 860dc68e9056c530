/*
 * Draws numbers from one process-wide generator, seeded from the system's random device at first
 * use unless `seed` replaces its state.
 */
#include "engine/system/random.hpp"

#include <random>

namespace engine::random {
namespace {

std::mt19937_64& generator()
{
    static std::mt19937_64 instance(std::random_device{}());
    return instance;
}

} // namespace

void seed(std::uint64_t value)
{
    generator().seed(value);
}

int integer(int low, int high)
{
    // The distribution includes both its bounds: (3, 5) draws 3 or 4, and (5, 5) answers 5 without
    // a draw.
    return high > low ? std::uniform_int_distribution(low, high - 1)(generator()) : low;
}

double unit()
{
    return std::uniform_real_distribution<double>()(generator());
}

float between(float low, float high)
{
    return low + (high - low) * static_cast<float>(unit());
}

} // namespace engine::random

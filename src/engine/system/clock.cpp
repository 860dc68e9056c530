/*
 * Sums up frame lengths and reads both clocks from the sum: seconds since the start, and calendar
 * time once `simulate` has replaced the system clock.
 */
#include "engine/system/clock.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

std::atomic<double> elapsed = 0;
std::atomic<bool> simulated = false;
std::atomic<std::int64_t> simulatedOrigin = 0;
float lastFrame = 0;

std::int64_t elapsedMillis()
{
    return std::llround(elapsed * 1000);
}

} // namespace

double now()
{
    return elapsed;
}

float frameTime()
{
    return lastFrame;
}

std::int64_t unixMillis()
{
    if (simulated)
        return simulatedOrigin + elapsedMillis();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::round<std::chrono::milliseconds>(sinceEpoch).count();
}

void simulate(std::int64_t startUnixMillis)
{
    // With 12.5 s elapsed and a start of 1000000, the origin is 987500, so `unixMillis` answers
    // 1000000 now and 1000500 after another half second of frames.
    simulatedOrigin = startUnixMillis - elapsedMillis();
    simulated = true;
}

void advance(double seconds)
{
    elapsed = elapsed + seconds;
    lastFrame = std::min(static_cast<float>(seconds), kLongestFrame);
}

} // namespace engine::clock

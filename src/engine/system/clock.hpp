#pragma once

#include <cstdint>

/// The one source of time. It moves only when the frame loop says so, which lets the whole app run faster
/// than real time.
namespace engine::clock {

constexpr float kPhysicsStep = 0.02F;

/// A frame that took longer (a stall, the time in the background) moves things on by only this much.
constexpr float kLongestFrame = 0.1F;

/// Seconds since the start, as of this frame. Stalls and the time in the background count in full.
double now();

/// The seconds by which this frame moves things on.
float frameTime();

/// Milliseconds since 1970 on the device's calendar clock. Any thread may ask.
std::int64_t unixMillis();

/// From now on the calendar clock starts at the given time and moves with the frames alone.
void simulate(std::int64_t startUnixMillis);

/// Begins a frame that comes `seconds` after the last one. The frame loop calls this.
void advance(double seconds);

} // namespace engine::clock

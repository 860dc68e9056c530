/*
 * Steps the scene at sixty frames a second.
 */
#pragma once

#include "engine/scene/scene.hpp"

#include <cmath>

namespace tumblor::test {

constexpr int kFramesPerSecond = 60;

inline void runFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        engine::scene::runFrame(1.0 / kFramesPerSecond);
}

inline void runSeconds(double seconds)
{
    // Rounds to the nearest frame: 0.01 s is 0.6, so one, and 0.008 s none.
    runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

} // namespace tumblor::test

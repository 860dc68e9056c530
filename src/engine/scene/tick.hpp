#pragma once

namespace engine {

/// The moments of the frame loop at which routines and tweens move on.
enum class Tick { PhysicsStep, Frame, EndOfFrame };

/// Summed frame times count as having reached a duration when they are this close to it.
constexpr float kTimeTolerance = 1e-4F;

} // namespace engine

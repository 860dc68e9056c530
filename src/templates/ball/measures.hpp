#pragma once

/// The sizes that the tower and the ball have to agree on, in units of the world.
namespace tumblor::templates {

constexpr float kPillarRadius = 0.6F;
/// A layer's top lies this far above the layer's own position, and so 0.3 below the resting ball's.
constexpr float kLayerTop = 0.15F;
constexpr float kFloorBelowBall = 0.3F;
constexpr float kBallRadius = 0.34F;
/// From the pillar's axis towards the camera; the narrowest layer of any shape reaches well beyond it.
constexpr float kBallDistance = 1.3F;

} // namespace tumblor::templates

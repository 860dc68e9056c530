#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// A small loose piece that falls, tumbles and bounces off the tops of colliders.
class RigidBody : public Component {
public:
    explicit RigidBody(float bodyMass) : mass(bodyMass) {}

    /// Pushes it away from a point in the world, the less the farther it is, and not at all beyond the
    /// radius.
    void addExplosionImpulse(float force, Vec3 centre, float radius);

    float mass;
    Vec3 velocity{0};
    Vec3 spin{0}; ///< in degrees a second about each axis

protected:
    void onPhysicsStep() override;
};

} // namespace engine

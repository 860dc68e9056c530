/*
 * Moves a loose piece one fixed physics step at a time, and turns an explosion into a change of
 * velocity and spin that the next steps carry out.
 */
#include "engine/world/rigid_body.hpp"

#include "engine/system/clock.hpp"
#include "engine/world/collider.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kGravity = 9.81F;
constexpr float kBodyRadius = 0.06F;
constexpr float kBounciness = 0.6F;
constexpr float kSpinPerSpeed = 150;

} // namespace

void RigidBody::addExplosionImpulse(float force, Vec3 centre, float radius)
{
    const Vec3 away = object().worldPosition() - centre;
    const float distance = glm::length(away);
    if (distance >= radius)
        return;
    // At the centre itself there is no direction, so the push goes straight up. Halfway to the
    // radius, half the force is left.
    const Vec3 push =
        (distance > 0 ? away / distance : Vec3(0, 1, 0)) * force * (1 - distance / radius) / mass;
    velocity += push;
    spin = glm::cross(Vec3(0, 1, 0), push) * kSpinPerSpeed;
}

void RigidBody::onPhysicsStep()
{
    Object& body = object();
    velocity.y -= kGravity * clock::kPhysicsStep;
    const Vec3 here = body.worldPosition();
    // Only a falling piece is tested, so one that has just bounced can rise again. A fall of 10
    // becomes a rise of 6.
    if (velocity.y < 0 &&
        !Collider::overlapSphere(here + velocity * clock::kPhysicsStep, kBodyRadius).empty())
        velocity.y *= -kBounciness;
    body.setWorldPosition(here + velocity * clock::kPhysicsStep);
    body.rotation = glm::normalize(fromAngles(spin * clock::kPhysicsStep) * body.rotation);
}

} // namespace engine

/*
 * Checks sphere queries against solid shapes, a body pushed by an explosion, and the lifetime of
 * particle systems. The overlap tests place an L-shaped prism and probe it with small spheres just
 * within and just beyond reach, so they fail if bounds or untransformed sizes are used instead of
 * the real shape. The tests of motion and particles advance the scene by seconds and then look at
 * the result.
 */
#include "engine/scene/scene.hpp"
#include "engine/world/collider.hpp"
#include "engine/world/particle_system.hpp"
#include "engine/world/rigid_body.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace tumblor::test;

/// An L, one unit thick, whose arms run three units along x and along z.
Node corner()
{
    // The outline lies in x and z. The thickness of 1 is centred on y = 0, so the solid reaches
    // from -0.5 to 0.5.
    const Prism shape{{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 1};
    return Node("corner").with<Collider>(std::make_shared<Prism>(shape));
}

bool touches(Vec3 centre, float radius = 0.1F)
{
    return !Collider::overlapSphere(centre, radius).empty();
}

TEST(Overlap, FollowsTheShapeAndNotItsBounds)
{
    scene::add(corner());
    // The probes have a radius of 0.1. Off the corner at (3, 0.5, 1), 0.05 on every axis is a
    // distance of 0.087 and touches, while 0.07 is 0.121 and does not, though each axis alone
    // would pass.
    const std::tuple<const char*, Vec3, bool> probes[] = {
        {"deep inside", {0.5, 0, 2}, true},
        {"between the arms", {1.5, 0, 1.5}, false},
        {"level with a corner, outside", {-1, 0, 1}, false},
        {"grazing a side", {2, 0, 1.09}, true},
        {"clear of a side", {2, 0, 1.11}, false},
        {"grazing the top", {2, 0.59, 0.5}, true},
        {"clear of the bottom", {2, -0.61, 0.5}, false},
        {"grazing the farthest corner", {3.05, 0.55, 1.05}, true},
        {"near that corner on every axis, yet clear", {3.07, 0.57, 1.07}, false},
    };
    for (const auto& [where, centre, expected] : probes)
        EXPECT_EQ(touches(centre), expected) << where;
}

TEST(Overlap, MeasuresInTheWorldUnderATurnedAndStretchedParent)
{
    // The arm runs from 1 to 4 in the parent, which the scale of 2 makes 2 to 8.
    scene::add(Node("parent", {corner().at(1, 0)}).at(0, 10).turned({0, 90, 0})).scale = {2, 1, 2};
    scene::add(corner().at(50, 0));
    // The x arm now runs along -z, from -2 to -8.
    EXPECT_TRUE(touches({1, 10, -8.09}));
    // The radius counts in world units: measured inside the stretched parent, this gap of 0.11
    // would shrink to 0.055 and touch.
    EXPECT_FALSE(touches({1, 10, -8.11}));
    EXPECT_TRUE(touches({1, 10.59, -5}));
    EXPECT_FALSE(touches({1, 10.61, -5}));
    EXPECT_EQ(Collider::overlapSphere({25, 0, 0}, 30).size(), 2);
}

TEST(Overlap, MissesWhatIsDisabledHiddenOrDestroyed)
{
    Object& solid = scene::add(corner());
    solid.require<Collider>().setEnabled(false);
    EXPECT_FALSE(touches(Vec3(0)));
    solid.require<Collider>().setEnabled(true);
    solid.hide();
    EXPECT_FALSE(touches(Vec3(0)));
    solid.show();
    EXPECT_EQ(Collider::overlapSphere(Vec3(0), 1).size(), 1);
    // The frame that follows gives the destruction time to take effect.
    solid.destroy();
    runFrames(1);
    EXPECT_FALSE(touches(Vec3(0)));
}

TEST(RigidBody, IsBlownAwayWithinTheRadiusAndBouncesOnASolid)
{
    scene::add(corner());
    Object& shard = scene::add(Node("shard").at(1, 1, 0.5F).with<RigidBody>(2.0F));
    auto& body = shard.require<RigidBody>();
    // Three units away with a radius of 2, so nothing happens.
    body.addExplosionImpulse(4, {-2, 1, 0.5}, 2);
    EXPECT_EQ(body.velocity, Vec3(0));
    // One unit away is half the radius, which leaves half of the 4; divided by the body's 2, that
    // gives a speed of 1, pointing away from the blast.
    body.addExplosionImpulse(4, {0, 1, 0.5}, 2);
    EXPECT_EQ(body.velocity, Vec3(1, 0, 0));

    // At that speed the shard is near x = 2.5 and still over the arm, which ends at 3. After as
    // long again it is past the end.
    runSeconds(1.5);
    EXPECT_GT(shard.position.y, 0.5);
    runSeconds(1.5);
    EXPECT_LT(shard.position.y, 0) << "it has slid off the end";
}

TEST(Particles, ASystemLivesUntilTheLastParticleBelowItIsGone)
{
    const Node sparks = Node("sparks").with<ParticleSystem>(Emission{.picture = "Image/fx_dot", .rate = 30});
    const Emission flash{.picture = "Image/fx_dot", .burst = 1, .life = 0.1F};
    auto& system = scene::add(Node("flash", {sparks}).with<ParticleSystem>(flash)).require<ParticleSystem>();
    EXPECT_FALSE(system.isAlive());
    system.play();
    runSeconds(2);
    system.stop();
    // The flash's own particle lasts 0.1 seconds, so it is the sparks of the child that keep the
    // system alive here. The last of them left shortly before the stop.
    runSeconds(0.9);
    EXPECT_TRUE(system.isAlive());
    runSeconds(0.2);
    EXPECT_FALSE(system.isAlive());
}

} // namespace
} // namespace engine

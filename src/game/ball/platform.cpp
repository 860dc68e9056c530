/*
 * Restores a layer of the tower for each new use, and moves it when the ball bounces off or breaks
 * it. Init stops the tweens left from the last use, returns the segments to the pose recorded on
 * the first, and dresses them as obstacles or normal ones. DestructObject takes the layer off its
 * parent and gives each segment three tweens, whose sideways one hides the layer at its end.
 * Parts, colliders, renderers and default poses share one index per segment.
 */
#include "game/ball/platform.hpp"

#include "engine/system/random.hpp"
#include "engine/world/collider.hpp"
#include "engine/world/mesh_renderer.hpp"
#include "game/ball/level.hpp"
#include "game/ball/player_controller.hpp"

#include <glm/gtc/quaternion.hpp>

namespace tumblor {
namespace {

using namespace engine;

constexpr float kBounceSeconds = 0.15F;
constexpr float kFlightSeconds = 1;
constexpr float kFlightDistance = 10;
constexpr int kFlightSpread = 2;
constexpr float kTumbleSeconds = 0.4F;
constexpr int kTumbleDegrees = 40;

float drawWithin(int spread)
{
    return static_cast<float>(random::integer(-spread, spread));
}

/// A tween's step that shifts an object by `way` in all, on top of whatever else moves it.
Tween::Step shift(Object& object, Vec3 way)
{
    // `done` keeps the last t, so a call adds just the new part of the way: t of 0.3 and then 0.5
    // adds 0.3 and then 0.2 of it. As no position is set outright, the sideways and the upward
    // flight can move one segment together.
    return [&object, way, done = 0.0F](float t) mutable {
        object.position += way * (t - std::exchange(done, t));
    };
}

} // namespace

void PlatformTweenHolder::Kill() const
{
    xPositionTweenCase.kill();
    yPositionTweenCase.kill();
    rotationPositionTweenCase.kill();
}

void Platform::InitializeComponent()
{
    // A second pass would append duplicates and could record segments in mid-flight as their
    // defaults.
    if (std::exchange(isInititalised, true))
        return;
    for (const Object* segment : platformParts) {
        platformColliders.push_back(&segment->require<Collider>());
        platformRenderer.push_back(&segment->require<MeshRenderer>());
        defaultPositions.push_back(segment->position);
        defaultRotations.push_back(segment->rotation);
    }
}

void Platform::Init(int index, const std::vector<std::uint8_t>& elements, const Color& platformColor,
                    float pitch, float scale, const Material& defaultMaterial,
                    const Material& obstacleMaterial)
{
    InitializeComponent();
    platformIndex = index;
    pitchValue = pitch;
    defaultScale = scale;

    // Has to come before ResetPositions: a flight left running would push the restored segments
    // away again, and its end would hide the layer in its new use.
    bounce_.kill();
    for (const PlatformTweenHolder& holder : destructPlatformTweenHolder)
        holder.Kill();
    destructPlatformTweenHolder.clear();
    ResetPositions();

    materialPropertyBlock.tint = platformColor;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // `at` throws if there are more elements than segments. A byte of neither kind leaves its
        // segment's material and tag alone.
        MeshRenderer& renderer = *platformRenderer.at(i);
        const bool obstacle = elements[i] == LevelBytes::kObstacle;
        if (!obstacle && elements[i] != LevelBytes::kNormal)
            continue;
        renderer.material = obstacle ? &obstacleMaterial : &defaultMaterial;
        renderer.overrides = obstacle ? MaterialOverrides{} : materialPropertyBlock;
        platformParts[i]->tag = obstacle ? kObstacleTag : kNormalTag;
    }
}

void Platform::ResetPositions()
{
    for (std::size_t i = 0; i < defaultPositions.size(); ++i) {
        platformParts[i]->position = defaultPositions[i];
        platformParts[i]->rotation = defaultRotations[i];
        platformParts[i]->setSmoothed(false);
        platformColliders[i]->setEnabled(true);
    }
    object().scale = DefaultScaleVector3();
    object().skipSmoothing();
}

Tween Platform::scaleTo(Vec3 scale) const
{
    const auto step = [this, from = object().scale, scale](float t) {
        object().scale = glm::mix(from, scale, t);
    };
    return tween(kBounceSeconds, step).inPhysicsSteps();
}

void Platform::ScalePlatform()
{
    bounce_.kill();
    // scaleTo reads the starting scale when it is called, so the way back is built after the
    // swelling has ended. A layer of scale 0.95 widens to 1.33 and returns.
    bounce_ = scaleTo(SCALE_POSITION * defaultScale).eased(Ease::InBack).then([this] {
        bounce_ = scaleTo(DefaultScaleVector3()).eased(Ease::OutQuad);
    });
}

void Platform::DestructObject()
{
    PlayerController::PlayDestructSound(pitchValue);
    for (Collider* collider : platformColliders)
        collider->setEnabled(false);

    // Off the turning tower, the world's axes stand still within the layer, and a flight is a plain shift.
    bounce_.kill();
    object().setParentInPlace(nullptr);
    for (Object* segment : platformParts)
        destructPlatformTweenHolder.push_back(fling(*segment));
}

PlatformTweenHolder Platform::fling(Object& segment) const
{
    const Object& layer = object();
    const Quat toLayer = glm::conjugate(layer.rotation);
    // The segment's place seen from the layer's centre, along the world's axes. `fly` undoes these
    // steps in reverse, rotation first and then scale, because a segment's position is kept in the
    // layer's space.
    const Vec3 offset = layer.rotation * (segment.position * layer.scale);
    // Sends the segment out on the side where it already is. With an offset of 1.5 and a draw of 2
    // it ends 12 from the centre, having moved 10.5.
    const float sideways = (offset.x <= 0 ? -kFlightDistance : kFlightDistance) + drawWithin(kFlightSpread);
    const auto fly = [&](Vec3 way) {
        return tween(kFlightSeconds, shift(segment, toLayer * way / layer.scale)).inPhysicsSteps();
    };

    const Vec3 twist{drawWithin(kTumbleDegrees), drawWithin(kTumbleDegrees), drawWithin(kTumbleDegrees)};
    const Quat from = segment.rotation;
    const Quat to = fromAngles(toAngles(layer.rotation * from) + twist);
    const auto tumble = [&segment, from, to](float t) { segment.rotation = blend(from, to, t); };

    segment.setSmoothed(true);
    return {fly({sideways - offset.x, 0, 0}).eased(Ease::OutQuad).then([this] { hide(); }),
            fly({0, kFlightDistance - offset.y, 0}), tween(kTumbleSeconds, tumble).inPhysicsSteps()};
}

} // namespace tumblor

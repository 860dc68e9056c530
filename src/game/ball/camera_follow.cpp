/*
 * Eases the camera's height toward its target, one physics step at a time.
 */
#include "game/ball/camera_follow.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/clock.hpp"

#include <algorithm>
#include <cmath>

namespace tumblor {

using namespace engine;

void CameraFollow::onCreate()
{
    target = scene::root().part("playerTransform");
}

void CameraFollow::Init()
{
    object().position.y = target->worldPosition().y + offsetY;
    object().skipSmoothing();
}

void CameraFollow::onPhysicsStep()
{
    float& y = object().position.y;
    // Once the height is at or below the limit, following stops until Init moves the camera again.
    if (y > minYPosition)
        y = std::lerp(y, target->worldPosition().y + offsetY,
                      std::clamp(clock::kPhysicsStep * speed, 0.0F, 1.0F));
}

} // namespace tumblor

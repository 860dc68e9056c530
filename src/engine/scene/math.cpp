/*
 * Does the geometry of rectangles, rotations and poses on top of GLM. fromAngles and toAngles must
 * keep the same order of axes, or angles would not survive the way there and back.
 */
#include "engine/scene/math.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

Rect intersection(const Rect& a, const Rect& b)
{
    // Rectangles that are apart give a min beyond the max, which isEmpty recognises.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect bounds(const Mat4& transform, const Rect& rect)
{
    const Vec2 centre = transformPoint(transform, {rect.centre(), 0});
    const Vec2 half = rect.size() / 2.0F;
    // Each half side reaches as far as its turned axis does, whatever the sign. A half size of (2,
    // 1) turned by 90 degrees reaches (1, 2).
    const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
    return {centre - reach, centre + reach};
}

Quat fromAngles(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 toAngles(const Quat& rotation)
{
    Vec3 radians;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

Vec3 transformPoint(const Mat4& transform, Vec3 point)
{
    return transform * glm::vec4(point, 1);
}

Mat4 Pose::matrix() const
{
    Mat4 result = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation scales the object along its own axes, before it is
    // turned.
    for (int axis = 0; axis < 3; ++axis)
        result[axis] *= scale[axis];
    result[3] = {position, 1};
    return result;
}

Quat blend(const Quat& from, const Quat& to, float t)
{
    // A quaternion and its negative are the same rotation, so a negative dot product means that
    // the other sign is nearer.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Pose mix(const Pose& from, const Pose& to, float t)
{
    // Equal rotations skip the blend and so stay exact, without rounding from the normalisation.
    return {glm::mix(from.position, to.position, t),
            from.rotation == to.rotation ? to.rotation : blend(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

} // namespace engine

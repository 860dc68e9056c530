#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0F; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// The part that two rectangles share; empty when they are apart.
Rect intersection(const Rect& a, const Rect& b);

/// The smallest upright rectangle around a transformed one.
Rect bounds(const Mat4& transform, const Rect& rect);

/// The rotation by so many degrees about z, then x, then y.
Quat fromAngles(Vec3 degrees);
Vec3 toAngles(const Quat& rotation);

Vec3 transformPoint(const Mat4& transform, Vec3 point);

/// Where an object is within its parent.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 matrix() const;
};

/// By the shorter way. Its pace is only nearly even, which nobody sees and saves the trigonometry.
Quat blend(const Quat& from, const Quat& to, float t);

Pose mix(const Pose& from, const Pose& to, float t);

} // namespace engine

/*
 * Keeps track of the one visible camera and turns its settings and its object's place into a View,
 * which then answers where points appear and what is in sight.
 */
#include "engine/world/camera.hpp"

#include "engine/ui/canvas.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {
namespace {

Camera* visibleCamera = nullptr;

} // namespace

Vec2 View::toScreen(Vec3 point) const
{
    const glm::vec4 clip = projection * glm::vec4(point, 1);
    return Vec2(clip) / clip.w * kScreenRect.max;
}

float View::unitAt(Vec3 point) const
{
    // Row 3 gives clip space's w: the depth for a perspective lens, so that a unit covers more
    // further away, and 1 for an orthographic one.
    return glm::dot(glm::row(projection, 3), glm::vec4(point, 1)) / zoom;
}

bool View::sees(Vec3 centre, float radius) const
{
    return std::all_of(sides.begin(), sides.end(),
                       [&](const glm::vec4& side) { return glm::dot(side, glm::vec4(centre, 1)) > -radius; });
}

Camera* Camera::main()
{
    return visibleCamera;
}

void Camera::onEnable()
{
    visibleCamera = this;
}

void Camera::onDisable()
{
    // A camera that was enabled later has already taken over and has to stay.
    if (visibleCamera == this)
        visibleCamera = nullptr;
}

View Camera::view() const
{
    const float aspect = kScreenSize.x / kScreenSize.y;
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    const Mat4 lens = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearest, farthest)
                                   : glm::perspective(glm::radians(fieldOfView), aspect, nearest, farthest);
    const Mat4 place = object().drawnWorldMatrix();

    View view{.projection = lens * glm::inverse(place),
              .eye = orthographic ? place[2] * farthest : place[3],
              .right = place[0],
              .up = place[1],
              .zoom = lens[1][1] * kScreenRect.max.y};
    // A visible point has -w <= x <= w, and likewise y, so row 3 plus or minus rows 0 and 1 gives
    // four planes that are positive inside. Division by the normal's length turns their products
    // into distances, which sees() compares with a radius.
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 side =
            glm::row(view.projection, 3) + glm::row(view.projection, i / 2) * (i % 2 == 0 ? 1.0F : -1.0F);
        view.sides.at(i) = side / glm::length(Vec3(side));
    }
    return view;
}

} // namespace engine

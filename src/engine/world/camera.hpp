#pragma once

#include "engine/scene/color.hpp"
#include "engine/scene/component.hpp"

#include <array>

namespace engine {

/// How a camera sees the world in one frame.
struct View {
    /// The point of the logical screen at which a point in front of the camera appears.
    Vec2 toScreen(Vec3 point) const;
    /// The length in the world that one unit of the logical screen covers at a point.
    float unitAt(Vec3 point) const;
    /// From a point to the camera.
    Vec3 towardsEye(Vec3 point) const { return Vec3(eye) - point * eye.w; }
    /// Whether any of a sphere may be on the screen.
    bool sees(Vec3 centre, float radius) const;

    Mat4 projection{1}; ///< from the world to clip space
    glm::vec4 eye{0};   ///< w is 0 for an orthographic camera, which is infinitely far away
    Vec3 right{0};
    Vec3 up{0};
    float zoom = 1; ///< units of the screen to a unit of the world, where clip space's w is 1
    std::array<glm::vec4, 4> sides{};
};

/// Looks along its object's -z axis. The world is drawn while one is visible.
class Camera : public Component {
public:
    /// The visible one, if any.
    static Camera* main();

    View view() const;

    bool orthographic = false;
    float fieldOfView = 60;     ///< in degrees, from the bottom of the screen to its top
    float orthographicSize = 5; ///< half of the height that is seen
    float nearest = 1;
    float farthest = 100;
    Color clearColor;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine

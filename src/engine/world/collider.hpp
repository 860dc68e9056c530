#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// A solid with a level top and bottom, the same distance above and below its object's origin.
struct Prism {
    /// The point of the solid that is nearest to a given one.
    Vec3 nearestTo(Vec3 point) const;

    std::vector<Vec2> outline; ///< x and z; need not be convex
    float thickness = 0;
};

/// Makes its object solid, while it is enabled and visible.
class Collider : public Component {
public:
    explicit Collider(std::shared_ptr<const Prism> shape);

    /// The colliders that a sphere in the world touches.
    static std::vector<Collider*> overlapSphere(Vec3 centre, float radius);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<const Prism> shape_;
    float reach_ = 0; ///< of the shape, from the origin
};

} // namespace engine

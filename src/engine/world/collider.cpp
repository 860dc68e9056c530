/*
 * Finds which enabled colliders a sphere touches. Colliders enter and leave a shared list as they
 * are enabled and disabled, and a query walks that list. It first rejects by bounding spheres in
 * the space of the collider's parent, then takes the nearest point of the prism and measures its
 * distance in the world.
 */
#include "engine/world/collider.hpp"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

std::vector<Collider*> solids;

/// A sphere as it lies in the space of one parent, which all colliders of a group share.
struct LocalSphere {
    // Dividing by the smallest scale makes the reach large enough in each direction: a radius of 1
    // under a scale of (2, 1, 0.5) becomes 2.
    LocalSphere(const Object* within, Vec3 worldCentre, float worldRadius)
        : parent(within), toWorld(within ? within->worldMatrix() : Mat4(1)),
          centre(transformPoint(glm::affineInverse(toWorld), worldCentre)),
          reach(worldRadius /
                std::min({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])}))
    {
    }

    const Object* parent;
    // Has to be declared before centre and reach, whose initialisers read it.
    Mat4 toWorld;
    Vec3 centre;
    float reach;
};

} // namespace

Vec3 Prism::nearestTo(Vec3 point) const
{
    const Vec2 flat(point.x, point.z);
    Vec2 nearest = flat;
    float least = std::numeric_limits<float>::max();
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const Vec2 side = to - from;
        // Counts the sides that a ray towards +x crosses; an odd count means inside. The strict
        // comparison on one end only counts a shared corner once and skips level sides, which
        // would divide by zero.
        if ((from.y > flat.y) != (to.y > flat.y) && flat.x < from.x + side.x * (flat.y - from.y) / side.y)
            inside = !inside;
        const Vec2 onSide =
            from + side * glm::clamp(glm::dot(flat - from, side) / glm::dot(side, side), 0.0F, 1.0F);
        if (const float distance = glm::distance(onSide, flat); distance < least) {
            least = distance;
            nearest = onSide;
        }
        from = to;
    }
    // Height is clamped separately, so a point within the solid comes back unchanged, at distance
    // 0.
    if (inside)
        nearest = flat;
    return {nearest.x, glm::clamp(point.y, -thickness / 2, thickness / 2), nearest.y};
}

Collider::Collider(std::shared_ptr<const Prism> shape) : shape_(std::move(shape))
{
    // The farthest corner bounds the shape: a corner (3, 4) with a thickness of 24 gives a reach
    // of 13.
    for (const Vec2 corner : shape_->outline)
        reach_ = std::max(reach_, glm::length(Vec3(corner, shape_->thickness / 2)));
}

void Collider::onEnable()
{
    solids.push_back(this);
}

void Collider::onDisable()
{
    std::erase(solids, this);
}

std::vector<Collider*> Collider::overlapSphere(Vec3 centre, float radius)
{
    std::vector<Collider*> touched;
    LocalSphere sphere(nullptr, centre, radius);
    for (Collider* collider : solids) {
        const Object& object = collider->object();
        // Neighbours in the list often share a parent, so the matrix is inverted again only when
        // the parent changes.
        if (object.parent() != sphere.parent)
            sphere = {object.parent(), centre, radius};
        const float reach = collider->reach_ * std::max({object.scale.x, object.scale.y, object.scale.z});
        if (glm::distance(sphere.centre, object.position) > reach + sphere.reach)
            continue;
        const Mat4 toParent = object.matrix();
        const Vec3 nearest =
            collider->shape_->nearestTo(transformPoint(glm::affineInverse(toParent), sphere.centre));
        if (glm::distance(transformPoint(sphere.toWorld, transformPoint(toParent, nearest)), centre) <=
            radius)
            touched.push_back(collider);
    }
    return touched;
}

} // namespace engine

#include "engine/scene/template.hpp"
#include "engine/world/collider.hpp"
#include "engine/world/mesh_builder.hpp"
#include "engine/world/mesh_renderer.hpp"
#include "game/ball/platform.hpp"
#include "templates/ball/measures.hpp"
#include "templates/ball/tower.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace tumblor::templates {
namespace {

using namespace engine;

constexpr float kThickness = 0.38F;
constexpr float kBevel = 0.055F;
constexpr float kHoleRadius = 0.7F; ///< clears the pillar even in the narrowest layer
constexpr float kPivotDistance = 1.3F;
constexpr Vec3 kUp{0, 1, 0};
/// Surfaces darken towards the pillar and towards the layer below, as if less light reached there.
constexpr Color kDim{0.86F, 0.86F, 0.9F};

/// A point of a layer's rim: degrees from the middle of its lobe, and its distance from the axis.
struct RimPoint {
    float degrees;
    float radius;
};

/// A layer is a ring of equal lobes, each the mirror image of itself.
struct Shape {
    const char* name;
    int lobes;
    bool halved;                   ///< each lobe is two segments
    std::vector<RimPoint> halfRim; ///< from a lobe's middle to its end
};

// clang-format off
const Shape kShapes[] = {
    {"Prefab/PlatformDisc",    8, false, {{4.5F, 1.9F}, {13.5F, 1.9F}, {22.5F, 1.9F}}},
    {"Prefab/PlatformSquare",  4, true,  {{0, 2.14F}, {5, 2.12F}, {10, 2.05F}, {14, 1.94F}, {45, 1.665F}}},
    {"Prefab/PlatformFlower",  6, false, {{0, 2.08F}, {10, 2.04F}, {19, 1.93F}, {26, 1.77F}, {30, 1.58F}}},
    {"Prefab/PlatformHexagon", 6, false, {{0, 2.02F}, {3, 2.01F}, {6, 1.97F}, {30, 1.8F}}},
    {"Prefab/PlatformStar",    5, true,  {{0, 2.2F}, {3.5F, 2.18F}, {7, 2.1F}, {36, 1.56F}}},
    {"Prefab/PlatformDaisy",   8, false, {{0, 2.08F}, {8, 2.04F}, {15, 1.93F}, {20, 1.78F}, {22.5F, 1.62F}}},
};
// clang-format on

/// What all segments in the same place of their lobes share.
struct Segment {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Prism> solid;
    Vec3 pivot;
};

/// A segment seen from above, about its pivot: pairs of points on the hole and on the rim.
struct Plan {
    Vec3 pivot;
    std::vector<Vec3> hole;
    std::vector<Vec3> rim;
};

/// Around a corner of the rim it leans towards the longer side's, so that straight sides stay flat.
Vec3 outwardsAt(const std::vector<Vec3>& rim, std::size_t i)
{
    return glm::normalize(glm::cross(rim[std::min(i + 1, rim.size() - 1)] - rim[i == 0 ? 0 : i - 1], kUp));
}

std::shared_ptr<const Mesh> segmentMesh(const Plan& plan)
{
    const Vec3 top = kUp * kThickness / 2.0F;
    std::vector<MeshBuilder::Row> shell(4);
    std::vector<MeshBuilder::Row> underside(2);
    std::vector<MeshBuilder::Row> wall(2);
    for (std::size_t i = 0; i < plan.rim.size(); ++i) {
        const Vec3 rim = plan.rim[i];
        const Vec3 hole = plan.hole[i];
        const Vec3 out = outwardsAt(plan.rim, i);
        const Vec3 in = -glm::normalize(hole + plan.pivot);
        shell[0].push_back({hole + top, kUp, kDim});
        shell[1].push_back({rim + top + in * kBevel, kUp});
        shell[2].push_back({rim + top - kUp * kBevel, glm::normalize(out + kUp * 0.35F)});
        shell[3].push_back({rim - top, glm::normalize(out - kUp * 0.15F), kDim});
        underside[0].push_back({rim - top, -kUp});
        underside[1].push_back({hole - top, -kUp});
        wall[0].push_back({hole - top, in});
        wall[1].push_back({hole + top, in});
    }

    const auto end = [&](std::size_t i) {
        return std::vector{shell[0][i].position, wall[0][i].position, shell[3][i].position,
                           shell[2][i].position, shell[1][i].position};
    };
    std::vector<Vec3> lastEnd = end(plan.rim.size() - 1);
    std::ranges::reverse(lastEnd);
    return MeshBuilder().sheet(shell).sheet(underside).sheet(wall).face(end(0)).seam(lastEnd).build();
}

std::shared_ptr<const Prism> segmentSolid(const Plan& plan)
{
    std::vector<Vec2> outline;
    for (const Vec3& point : plan.rim)
        outline.emplace_back(point.x, point.z);
    for (const Vec3& point : {plan.hole.back(), plan.hole.front()})
        outline.emplace_back(point.x, point.z);
    return std::make_shared<Prism>(Prism{outline, kThickness});
}

Segment segmentWithin(const std::vector<RimPoint>& rim)
{
    const float middle = (rim.front().degrees + rim.back().degrees) / 2;
    Plan plan{.pivot = heading(middle) * kPivotDistance};
    for (const RimPoint& point : rim) {
        // Three points do for the hole, which is small.
        const float onHole = &point == &rim.front() || &point == &rim.back() ? point.degrees : middle;
        plan.hole.push_back(heading(onHole) * kHoleRadius - plan.pivot);
        plan.rim.push_back(heading(point.degrees) * point.radius - plan.pivot);
    }
    return {segmentMesh(plan), segmentSolid(plan), plan.pivot};
}

std::vector<Segment> lobeOf(const Shape& shape)
{
    std::vector<RimPoint> rim;
    for (const RimPoint& point : shape.halfRim)
        rim.insert(rim.begin(), {-point.degrees, point.radius});
    if (shape.halved)
        return {segmentWithin(rim), segmentWithin(shape.halfRim)};
    if (rim.back().degrees == 0)
        rim.pop_back();
    rim.insert(rim.end(), shape.halfRim.begin(), shape.halfRim.end());
    return {segmentWithin(rim)};
}

Node layer(const std::vector<Segment>& lobe, int lobes)
{
    const Node whole = Node("Platform").smoothed().with<Platform>();
    for (int i = 0; i < lobes; ++i) {
        const Vec3 turn(0, 360.0F * static_cast<float>(i) / static_cast<float>(lobes), 0);
        for (const Segment& segment : lobe) {
            const Vec3 place = fromAngles(turn) * segment.pivot;
            whole.holding({Node("segment")
                               .at(place.x, kLayerTop - kThickness / 2, place.z)
                               .turned(turn)
                               .with<MeshRenderer>(segment.mesh)
                               .with<Collider>(segment.solid)});
        }
    }
    return whole;
}

} // namespace

void defineLayerTemplates()
{
    for (const Shape& shape : kShapes)
        defineTemplate(shape.name,
                       [lobe = lobeOf(shape), lobes = shape.lobes] { return layer(lobe, lobes); });
}

} // namespace tumblor::templates

#include "engine/world/fringe.hpp"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

/// The share of the way to the eye by which a fringe is moved, to stay clear of the surface that it overlaps.
constexpr float kLift = 0.0015F;
/// A fringe is one triangle, which costs half as much as a strip. Its tip lies this many widths out, far past
/// where it has faded to nothing, so that the part that shows is nearly a strip.
constexpr float kReach = 5;

} // namespace

void addFringes(const MeshInstance& instance, const View& view, float width, std::vector<MeshVertex>& corners)
{
    const Mesh& mesh = *instance.mesh;
    const glm::mat3 turn(instance.transform);
    const glm::vec4 eye = glm::affineInverse(instance.transform) * view.eye;

    const auto facesEye = [&](const Mesh::EdgeSide& side) {
        return glm::dot(mesh.planes[side.face], eye) > 0;
    };
    const auto placed = [&](Mesh::Index index) {
        const MeshVertex& vertex = mesh.vertices[index];
        const Vec3 position = turn * vertex.position + Vec3(instance.transform[3]);
        return MeshVertex{position + view.towardsEye(position) * kLift, turn * vertex.normal,
                          vertex.color * instance.tint};
    };

    for (const Mesh::Edge& edge : mesh.edges) {
        const bool oneShows = facesEye(edge.one);
        if (oneShows == facesEye(edge.other) && !(oneShows && edge.sharp))
            continue;
        const Mesh::EdgeSide& side = oneShows ? edge.one : edge.other;
        const MeshVertex from = placed(side.from);
        const MeshVertex to = placed(side.to);
        const Vec3 middle = (from.position + to.position) / 2.0F;
        const Vec3 out = glm::normalize(glm::cross(to.position - from.position, view.towardsEye(middle)));
        const MeshVertex tip{middle + out * (kReach * width * view.unitAt(middle)), from.normal + to.normal,
                             mix(from.color, to.color, 0.5F).withAlpha(1 - kReach)};
        corners.insert(corners.end(), {from, tip, to});
    }
}

} // namespace engine

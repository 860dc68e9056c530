/*
 * Builds an indexed mesh from loose triangles and works out which of its edges need smoothing.
 * Triangles add one plane and three indices each, with equal vertices merged, and the edges are
 * then found by pairing triangle sides that run between the same places. Seams go in last, so that
 * their faces can be told by number.
 */
#include "engine/world/mesh.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kSmallestArea = 1e-6F;
// The cosine of about a quarter of a degree.
constexpr float kParallel = 0.99999F;

/// Corners that differ only by rounding share a place.
using Place = std::array<long, 3>;

Place placeOf(const MeshVertex& vertex)
{
    const Vec3 fine = vertex.position * 4096.0F;
    return {std::lround(fine.x), std::lround(fine.y), std::lround(fine.z)};
}

bool looksAlike(const MeshVertex& a, const MeshVertex& b)
{
    return a.color == b.color && glm::dot(a.normal, b.normal) > kParallel;
}

} // namespace

Mesh::Mesh(const std::vector<Triangle>& triangles, const std::vector<Triangle>& seams)
{
    add(triangles);
    const std::size_t firstSeam = planes.size();
    add(seams);
    for (const MeshVertex& vertex : vertices)
        radius = std::max(radius, glm::length(vertex.position));
    findEdges();
    // Seams take part in the pairing first, since otherwise the faces beside them would seem to
    // end there. Then each edge with a seam on either side goes.
    std::erase_if(edges, [firstSeam](const Edge& edge) {
        return std::max(edge.one.face, edge.other.face) >= firstSeam;
    });
}

void Mesh::add(const std::vector<Triangle>& triangles)
{
    for (const auto& [a, b, c] : triangles) {
        const Vec3 across = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(across) < kSmallestArea)
            continue;
        const Vec3 normal = glm::normalize(across);
        // One plane per three indices: findEdges() relies on this to get a face from i / 3.
        planes.emplace_back(normal, -glm::dot(normal, a.position));
        indices.insert(indices.end(), {indexOf(a), indexOf(b), indexOf(c)});
    }
}

Mesh::Index Mesh::indexOf(const MeshVertex& vertex)
{
    const auto index =
        static_cast<Index>(std::find(vertices.begin(), vertices.end(), vertex) - vertices.begin());
    if (index == vertices.size())
        vertices.push_back(vertex);
    return index;
}

void Mesh::findEdges()
{
    std::map<std::pair<Place, Place>, EdgeSide> unpaired;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const EdgeSide side{static_cast<Index>(i / 3), indices[i], indices[i % 3 == 2 ? i - 2 : i + 1]};
        const Place from = placeOf(vertices[side.from]);
        const Place to = placeOf(vertices[side.to]);
        // Neighbours wound the same way run along their common edge in opposite directions, so the
        // partner is stored under the swapped key. Extracting it leaves only open edges behind.
        const auto opposite = unpaired.extract({to, from});
        if (!opposite) {
            unpaired[{from, to}] = side;
            continue;
        }
        const EdgeSide& first = opposite.mapped();
        const bool sharp = !looksAlike(vertices[first.from], vertices[side.to]) ||
                           !looksAlike(vertices[first.to], vertices[side.from]);
        // An edge inside a flat, evenly coloured area, such as a square's diagonal, is dropped.
        if (sharp || glm::dot(Vec3(planes[first.face]), Vec3(planes[side.face])) < kParallel)
            edges.push_back({first, side, sharp});
    }
    for (const auto& [places, side] : unpaired)
        edges.push_back({side, side, true});
}

} // namespace engine

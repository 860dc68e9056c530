#pragma once

#include "engine/scene/color.hpp"
#include "engine/scene/math.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color; ///< multiplies the tint

    bool operator==(const MeshVertex&) const = default;
};

/// Its corners run anticlockwise, seen from outside.
using Triangle = std::array<MeshVertex, 3>;

/// A lit shape, shared by any number of renderers. It knows its edges, so that they can be drawn smooth.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    using Index = std::uint16_t;

    /// An edge as one of the triangles along it has it.
    struct EdgeSide {
        Index face;
        Index from;
        Index to;
    };

    /// Where the surface bends, changes colour or ends. Where it ends, both sides are the same.
    struct Edge {
        EdgeSide one;
        EdgeSide other;
        bool sharp; ///< the shading jumps across it
    };

    /// Triangles without an area are left out. Those of seams are drawn, but have no edges.
    Mesh(const std::vector<Triangle>& triangles, const std::vector<Triangle>& seams);

    std::vector<MeshVertex> vertices;
    std::vector<Index> indices;
    std::vector<glm::vec4> planes; ///< of each triangle, positive outside
    std::vector<Edge> edges;
    float radius = 0; ///< of a sphere about the origin that holds it

private:
    void add(const std::vector<Triangle>& triangles);
    Index indexOf(const MeshVertex& vertex);
    void findEdges();
};

} // namespace engine

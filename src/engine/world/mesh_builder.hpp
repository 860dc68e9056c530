#pragma once

#include "engine/world/mesh.hpp"

namespace engine {

/// Puts a mesh together from surfaces.
class MeshBuilder {
public:
    using Row = std::vector<MeshVertex>;

    /// A point of an outline that is turned about the y axis: x is its distance from the axis, y its height.
    struct ProfilePoint {
        Vec2 position;
        Vec2 normal;
        Color color;
    };

    /// The surface between rows of equal length. Seen from outside, each row runs to the right and lies below
    /// the one before.
    MeshBuilder& sheet(const std::vector<Row>& rows);

    /// A flat, convex face, whose corners run anticlockwise.
    MeshBuilder& face(const std::vector<Vec3>& corners, Color color = kWhite);

    /// A face that lies against another mesh. It leaves the smoothing of their common edges to that one: done
    /// from both sides, it would fray them.
    MeshBuilder& seam(const std::vector<Vec3>& corners);

    /// The surface that a profile sweeps between two angles, in degrees from the z axis towards the x axis.
    /// The profile runs outwards along the top, then down.
    MeshBuilder& lathe(const std::vector<ProfilePoint>& profile, int steps, float from = 0, float to = 360);

    std::shared_ptr<const Mesh> build() const { return std::make_shared<Mesh>(triangles_, seams_); }

private:
    std::vector<Triangle> triangles_;
    std::vector<Triangle> seams_;
};

/// The level direction that is so many degrees from the z axis towards the x axis.
Vec3 heading(float degrees);

} // namespace engine

/*
 * Collects triangles from sheets, flat faces and turned profiles, keeping seams in a list of their
 * own, until build() hands both to a Mesh.
 */
#include "engine/world/mesh_builder.hpp"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Vec3 heading(float degrees)
{
    return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

MeshBuilder& MeshBuilder::sheet(const std::vector<Row>& rows)
{
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const Row& upper = rows[row - 1];
        const Row& lower = rows[row];
        for (std::size_t i = 1; i < upper.size(); ++i) {
            // Each cell becomes two anticlockwise triangles, split from upper left to lower right.
            // The lower row has to be at least as long as the upper.
            triangles_.push_back({upper[i - 1], lower[i - 1], lower[i]});
            triangles_.push_back({upper[i - 1], lower[i], upper[i]});
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::face(const std::vector<Vec3>& corners, Color color)
{
    // The first three corners set the normal, so they must not lie on one line. The fan then makes
    // two triangles fewer than there are corners: five give (0,1,2), (0,2,3) and (0,3,4).
    const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    const auto corner = [&](std::size_t i) { return MeshVertex{corners[i], normal, color}; };
    for (std::size_t i = 2; i < corners.size(); ++i)
        triangles_.push_back({corner(0), corner(i - 1), corner(i)});
    return *this;
}

MeshBuilder& MeshBuilder::seam(const std::vector<Vec3>& corners)
{
    std::ranges::copy(MeshBuilder().face(corners).triangles_, std::back_inserter(seams_));
    return *this;
}

MeshBuilder& MeshBuilder::lathe(const std::vector<ProfilePoint>& profile, int steps, float from, float to)
{
    std::vector<Row> rows;
    for (const ProfilePoint& point : profile) {
        Row& row = rows.emplace_back();
        // Both ends are included, so 4 steps over 360 degrees give columns at 0, 90, 180, 270 and
        // 360. The last differs from the first only by rounding, which Mesh allows for when it
        // pairs edges.
        for (int step = 0; step <= steps; ++step) {
            const Vec3 out =
                heading(std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
            const auto turned = [&out](Vec2 flat) { return out * flat.x + Vec3(0, flat.y, 0); };
            row.push_back({turned(point.position), glm::normalize(turned(point.normal)), point.color});
        }
    }
    return sheet(rows);
}

} // namespace engine

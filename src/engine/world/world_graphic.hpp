#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/painter.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/mesh.hpp"

namespace engine {

/// A mesh at a place in the world.
struct MeshInstance {
    const Mesh* mesh;
    Mat4 transform;
    Color tint;
};

/// What a world graphic paints with. Meshes hide each other by depth. Flat pictures are effects: they go over
/// all meshes, in the order in which they are painted.
struct WorldPainter {
    void paint(const Mesh& mesh, const Color& tint) const;
    /// A picture that reaches `across` to either side of its centre, and `along` up and down.
    void paint(const Picture* picture, Vec3 centre, Vec3 across, Vec3 along, const Color& color) const;

    const View& view;
    std::vector<MeshInstance>& meshes;
    const Painter& screen;
    const Mat4& transform; ///< from the object's space to the world's
};

/// A component that the camera sees.
class WorldGraphic : public Component {
public:
    virtual void paint(const WorldPainter& painter) const = 0;
};

/// Collects what is visible anywhere in the scene.
void paintWorld(const View& view, std::vector<MeshInstance>& meshes, std::vector<Quad>& quads);

} // namespace engine

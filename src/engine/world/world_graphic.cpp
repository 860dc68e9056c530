/*
 * Walks the visible objects from the scene's root and collects mesh instances and screen quads for
 * one view. Each level puts its own matrix and alpha on top of its parent's, and an object's
 * graphic paints before its children do. What the view does not see is left out graphic by
 * graphic, so the children of an unseen object are still visited.
 */
#include "engine/world/world_graphic.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

void paintChildren(const Object& parent, const WorldPainter& above)
{
    parent.forEachVisibleChild([&above](const Object& object) {
        const auto* graphic = object.get<WorldGraphic>();
        // A canvas without a world graphic is skipped together with everything below it.
        if (!graphic && object.get<Canvas>())
            return;
        const Mat4 transform = above.transform * object.drawnMatrix();
        Painter screen = above.screen;
        screen.alpha *= object.alpha;
        const WorldPainter painter{above.view, above.meshes, screen, transform};
        if (graphic && graphic->isRunning())
            graphic->paint(painter);
        paintChildren(object, painter);
    });
}

} // namespace

void WorldPainter::paint(const Mesh& mesh, const Color& tint) const
{
    // The longest axis counts: under a scale of (1, 3, 2), a mesh radius of 2 is tested as 6.
    const float stretch =
        std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
    if (view.sees(transform[3], mesh.radius * stretch))
        meshes.push_back({&mesh, transform, tint});
}

void WorldPainter::paint(const Picture* picture, Vec3 centre, Vec3 across, Vec3 along,
                         const Color& color) const
{
    // This is the reach from centre to corner: 5 for sides of 3 and 4 at right angles.
    if (!view.sees(centre, glm::length(across + along)))
        return;
    const auto corner = [&](float u, float v) {
        return Corner{view.toScreen(centre + across * (2 * u - 1) + along * (2 * v - 1)), {u, v}, color};
    };
    screen.paint(picture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void paintWorld(const View& view, std::vector<MeshInstance>& meshes, std::vector<Quad>& quads)
{
    paintChildren(scene::root(), {view, meshes, {&quads, Mat4(1), kScreenRect, kScreenRect, 1}, Mat4(1)});
}

} // namespace engine

/*
 * Gathers the scene into lists of quads and meshes that the renderer then draws in order. The main
 * camera's world comes first, then each visible canvas, whose order decides whether it lies behind
 * the world or in front. At the end, everything behind an opaque cover of the full screen is
 * dropped.
 */
#include "engine/render/draw_list.hpp"

#include "engine/system/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

#include <algorithm>

namespace engine {
namespace {

void paintSheet(const Canvas& canvas, std::vector<Quad>& quads)
{
    walkSheet(canvas.object(), {}, [&quads](const Object& object, const Placement& place) {
        const auto* graphic = object.get<Graphic>();
        if (graphic && graphic->isRunning() && place.alpha > 0)
            log::guarded([&] {
                graphic->paint({&quads, place.transform, place.rect, place.clip, place.alpha});
            });
    });
}

bool hidesTheScreen(const Quad& quad)
{
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
    // A picture never counts as a cover, since its pixels may be transparent. Clip and corners
    // must match the screen exactly, and all four corners must be opaque.
    return !quad.picture && quad.clip == kScreenRect &&
           Rect{bottomLeft.position, topRight.position} == kScreenRect &&
           std::ranges::all_of(quad.corners, [](const Corner& corner) { return corner.color.a >= 1; });
}

} // namespace

void DrawList::collect()
{
    backdrop.clear();
    meshes.clear();
    overlay.clear();
    // Without a camera, the clear colour and view of an earlier collect() stay in place.
    if (const Camera* camera = Camera::main()) {
        clearColor = camera->clearColor;
        view = camera->view();
        paintWorld(view, meshes, overlay);
    }
    for (const Canvas* canvas : Canvas::visible())
        paintSheet(*canvas, canvas->order < 0 ? backdrop : overlay);

    // Behind a page that covers everything, nothing needs drawing.
    if (const auto cover = std::find_if(overlay.rbegin(), overlay.rend(), hidesTheScreen);
        cover != overlay.rend()) {
        backdrop.clear();
        meshes.clear();
        // The search runs from the front, so it finds the foremost cover. base() points one past
        // it, hence the step back: of [a, cover, b], only a is erased and the cover itself stays.
        overlay.erase(overlay.begin(), std::prev(cover.base()));
    }
}

} // namespace engine

/*
 * Turns rectangles and free quads in an object's space into quads on the screen, and drops those
 * that would not show. The rectangle version only builds the corners; the other one transforms
 * them, applies the opacity and collects the quad.
 */
#include "engine/ui/painter.hpp"

#include <glm/common.hpp>

#include <limits>

namespace engine {

void Painter::paint(const Picture* picture, const Rect& where, const Color& color, const Rect& uv) const
{
    if (where.isEmpty())
        return;
    paint(picture, {{
                       {where.min, uv.min, color},
                       {{where.max.x, where.min.y}, {uv.max.x, uv.min.y}, color},
                       {where.max, uv.max, color},
                       {{where.min.x, where.max.y}, {uv.min.x, uv.max.y}, color},
                   }});
}

void Painter::paint(const Picture* picture, std::array<Corner, 4> corners) const
{
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends.
    Rect covered{Vec2(kFar), Vec2(-kFar)};
    bool shows = false;
    for (Corner& corner : corners) {
        corner.position = transformPoint(transform, {corner.position, 0});
        // Capped before the opacity is applied: an alpha of 1.5 at half opacity gives 0.5, not
        // 0.75.
        corner.color.a = std::min(corner.color.a, 1.0F) * alpha;
        covered = {glm::min(covered.min, corner.position), glm::max(covered.max, corner.position)};
        shows |= corner.color.a > 0;
    }
    // One visible corner is enough to keep the quad, as colours may differ between corners.
    if (shows && !intersection(covered, clip).isEmpty())
        quads->push_back({corners, picture, clip});
}

} // namespace engine

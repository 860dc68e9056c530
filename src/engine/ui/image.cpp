/*
 * Paints a sprite as a fan of triangles for a clockwise sweep, as nine patches when its picture
 * has borders, and otherwise as one quad. Fill is capped at 1, and zero, negative or NaN paints
 * nothing.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Image::Image(Sprite shown, Color tint) : sprite(std::move(shown))
{
    color = tint;
}

void Image::paint(const Painter& painter) const
{
    if (!sprite || !(fill > 0))
        return;
    const float share = std::min(fill, 1.0F);
    if (sweep == Sweep::Clockwise)
        return paintFan(painter, share);

    Rect rect = painter.rect;
    // The plain quad also cuts its texture at this share, so it is cropped; a sliced picture is
    // laid out afresh in the narrower box.
    rect.max.x = std::lerp(rect.min.x, rect.max.x, share);
    const Picture::Borders& borders = sprite.picture()->borders;
    if (borders.left + borders.right + borders.top + borders.bottom > 0)
        paintSliced(painter, rect);
    else
        painter.paint(sprite.picture(), rect, color, {Vec2(0), {share, 1}});
}

void Image::paintSliced(const Painter& painter, const Rect& rect) const
{
    const Picture& picture = *sprite.picture();
    const Vec2 low(picture.borders.left, picture.borders.bottom);
    const Vec2 high(picture.borders.right, picture.borders.top);

    // In a box too small for them the borders shrink alike, so that corners stay round.
    float shrink = borderScale;
    // Borders of 30 and 30 in a box 40 wide limit the scale to 40 / 60. The tighter axis decides
    // for both, and an axis without borders is skipped to avoid dividing by zero.
    for (int axis = 0; axis < 2; ++axis)
        if (low[axis] + high[axis] > 0)
            shrink = std::min(shrink, rect.size()[axis] / (low[axis] + high[axis]));

    const Vec2 places[] = {rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    const Vec2 uvs[] = {Vec2(0), low / picture.size, 1.0F - high / picture.size, Vec2(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.paint(&picture, {{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}}, color,
                          {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
}

/// An eighth of a turn at a time from the top, each a triangle from the centre to the rectangle's edge.
void Image::paintFan(const Painter& painter, float share) const
{
    const auto corner = [&](Vec2 uv) {
        return Corner{painter.rect.min + uv * painter.rect.size(), uv, color};
    };
    // Dividing by the larger component pushes the ray out to the square's edge: one eighth gives
    // (0.71, 0.71), which becomes the corner (1, 1).
    const auto onEdge = [&](float eighths) {
        const float angle = eighths * std::numbers::pi_v<float> / 4;
        const Vec2 ray(std::sin(angle), std::cos(angle));
        return corner(0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const Corner centre = corner(Vec2(0.5F));
    // The last triangle may be narrower: a share of 0.3 is 2.4 eighths, so the third one runs from
    // 2 to 2.4.
    for (int eighth = 0; static_cast<float>(eighth) < share * 8; ++eighth) {
        const auto from = static_cast<float>(eighth);
        painter.paint(sprite.picture(),
                      {centre, onEdge(from), onEdge(std::min(from + 1, share * 8)), centre});
    }
}

} // namespace engine

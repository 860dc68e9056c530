/*
 * Fits the logical screen into a window and converts points both ways. Logical points count from
 * the centre, pixels from the bottom left.
 */
#include "engine/render/viewport.hpp"

#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::fitting(int windowWidth, int windowHeight)
{
    const Vec2 room = Vec2(windowWidth, windowHeight) / kScreenSize;
    // The tighter direction sets the scale; the other is left with bars, split evenly by the
    // offsets.
    const Vec2 size = kScreenSize * std::min(room.x, room.y);
    // At least one pixel, so that a window without area does not make toScreen() divide by zero.
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

float Viewport::density() const
{
    return static_cast<float>(height) / kScreenSize.y;
}

Vec2 Viewport::toPixels(Vec2 point) const
{
    return (point / kScreenSize + 0.5F) * Vec2(width, height);
}

Vec2 Viewport::toScreen(Vec2 windowPixel) const
{
    // Undoes toPixels() after taking off the bars. A point in a bar comes out beyond the screen's
    // edge rather than being clamped.
    return ((windowPixel - Vec2(x, y)) / Vec2(width, height) - 0.5F) * kScreenSize;
}

} // namespace engine

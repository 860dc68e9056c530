#pragma once

#include "engine/scene/math.hpp"

namespace engine {

/// The pixels of the window that show the logical screen, counted from the window's bottom left.
struct Viewport {
    /// The largest one in the middle of a window that keeps the screen's shape.
    static Viewport fitting(int windowWidth, int windowHeight);

    /// In pixels to the unit.
    float density() const;
    /// From the logical screen to pixels within the viewport.
    Vec2 toPixels(Vec2 point) const;
    /// From pixels of the window to the logical screen.
    Vec2 toScreen(Vec2 windowPixel) const;

    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

} // namespace engine

#pragma once

#include "engine/ui/picture.hpp"

namespace engine {

struct Corner {
    Vec2 position;
    Vec2 uv; ///< within the picture, from (0, 0) at its bottom left to (1, 1)
    Color color;
};

/// Four corners in order around, showing a picture, or plain colour without one.
struct Quad {
    std::array<Corner, 4> corners;
    const Picture* picture;
    Rect clip;
};

/// What a graphic paints with, in its object's own space. It collects quads on the logical screen.
struct Painter {
    void paint(const Picture* picture, const Rect& where, const Color& color,
               const Rect& uv = {Vec2(0), Vec2(1)}) const;
    void paint(const Picture* picture, std::array<Corner, 4> corners) const;

    std::vector<Quad>* quads;
    Mat4 transform; ///< from the object's space to the screen's
    Rect rect;      ///< the object's own
    Rect clip;      ///< on the screen
    float alpha;
};

} // namespace engine

#pragma once

#include "engine/scene/color.hpp"
#include "engine/scene/math.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Red, green, blue and alpha.
using Pixel = std::array<std::uint8_t, 4>;

Pixel toPixel(const Color& color);

/// Pixels with straight alpha. Row 0 is the bottom one, as y points up everywhere.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows);

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, const Color& color) { at(x, y) = toPixel(color); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Anything that the renderer can turn into pixels: a drawing, a glyph, a bitmap.
class Picture {
public:
    /// The edges that keep their size when the picture is stretched.
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    virtual ~Picture() = default;

    /// At about `density` pixels to the unit; the bitmap covers `size` exactly.
    virtual Bitmap rasterise(float density) const = 0;

    Vec2 size{0};
    Borders borders;
    /// Made at run time and perhaps soon dropped, so not worth a place in an atlas.
    bool transient = false;
    /// Whatever the renderer has made of it; it goes when the picture goes.
    mutable std::shared_ptr<void> rendered;
};

} // namespace engine

/*
 * Converts colours to bytes and sets up the pixels of a bitmap.
 */
#include "engine/ui/picture.hpp"

#include <algorithm>

namespace engine {

Pixel toPixel(const Color& color)
{
    const auto byte = [](float channel) {
        // Gives each byte an equal share of the range, so 0.5 becomes 127. Negative values and NaN
        // fail the test and become 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel * 255.999F, 255.0F) : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows)
{
}

} // namespace engine

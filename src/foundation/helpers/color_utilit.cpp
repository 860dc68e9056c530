/*
 * Converts colours to and from hexadecimal text and wraps label text in a colour tag.
 */
#include "foundation/helpers/color_utilit.hpp"

#include "foundation/numbers.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tumblor::ColorUtilit {

std::string ColorToHex(const engine::Color& color)
{
    std::string hex;
    // Clamping keeps each channel at two digits: 1.5 becomes 1, then 255, then FF.
    for (const float channel : {color.r, color.g, color.b, color.a})
        hex += fmt::format("{:02X}", roundToInt(std::clamp(channel, 0.0F, 1.0F) * 255));
    return hex;
}

engine::Color HexToColor(std::string_view hex)
{
    if (hex.empty())
        return engine::kWhite;
    const auto color = engine::Color::parse('#' + std::string(hex));
    // The length is tested too, so a shorter form is refused even if the parser takes it.
    if (!color || hex.size() != 8)
        throw std::invalid_argument("a colour has eight hexadecimal digits");
    return *color;
}

std::string SetTxtColor(std::string_view text, std::string_view hex)
{
    return fmt::format("<color=#{}>{}</color>", hex, text);
}

} // namespace tumblor::ColorUtilit

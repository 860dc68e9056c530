/*
 * Reads colours from text and mixes them. Text with a leading # is brought to eight hexadecimal
 * digits before it is converted; other text is looked up in the table of names, and what fits
 * neither gives no colour.
 */
#include "engine/scene/color.hpp"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    std::uint32_t value;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},
    {"grey", 0x808080},   {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080},   {"olive", 0x808000},   {"orange", 0xFFA500},  {"purple", 0x800080},
    {"red", 0xFF0000},    {"silver", 0xC0C0C0},  {"teal", 0x008080},    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
};

std::optional<Color> parseDigits(std::string_view text)
{
    // Up to four digits are the short form, each written twice: F80 becomes FF8800, then FF8800FF
    // with the opaque alpha added. Other lengths fail the check for eight digits.
    std::string digits;
    for (const char digit : text)
        digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "FF";

    // The conversion stops at the first character that is not a digit, so it must have reached the
    // end.
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    return Color::rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

} // namespace

std::optional<Color> Color::parse(std::string_view text)
{
    if (text.starts_with('#'))
        return parseDigits(text.substr(1));
    // The copy gives strcasecmp the terminating zero that a string_view need not have.
    for (const auto& [name, value] : kNamedColors)
        if (strcasecmp(name, std::string(text).c_str()) == 0)
            return rgb(value);
    return std::nullopt;
}

Color mix(const Color& from, const Color& to, float t)
{
    t = std::clamp(t, 0.0F, 1.0F);
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

} // namespace engine

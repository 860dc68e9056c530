#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A colour with straight alpha. Channels run from 0 to 1; anything beyond shows as the nearer end.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t value, float alpha = 1)
    {
        const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "red".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(const Color& other) const
    {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }

    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kClear{0, 0, 0, 0};

/// The colour at `t` on the way from one to the other; `t` is held to 0..1.
Color mix(const Color& from, const Color& to, float t);

} // namespace engine

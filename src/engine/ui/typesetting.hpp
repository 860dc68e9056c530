#pragma once

#include "engine/scene/color.hpp"
#include "engine/scene/math.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    float size = 40;
    Align align = Align::Centre;
    float weight = 0; ///< fattens the letters all round
    float outline = 0;
    bool rich = true; ///< obeys <size=40>…</size> and <color=#RRGGBB>…</color>

    bool operator==(const TextStyle&) const = default;
};

struct Letter {
    char32_t code;
    float size;
    std::optional<Color> color; ///< from a colour tag
    Vec2 pen{0};                ///< its start on the baseline, from the centre of the box
};

struct TypesetText {
    std::vector<Letter> letters; ///< without the blanks
    float height = 0;
    float weight = 0;
    float outline = 0; ///< with the weight
    Rect caret;
};

/// A box height that any text fits.
constexpr float kEndless = 1e9F;

/// Breaks text into lines at blanks and places its letters, as large as the style and the box allow.
TypesetText typeset(std::string_view text, const TextStyle& style, Vec2 box);

} // namespace engine

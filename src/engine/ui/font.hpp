#pragma once

#include "engine/ui/picture.hpp"

/// The game's typeface, "Font/Main". A character that it lacks comes from "Font/Fallback".
namespace engine::font {

/// The white picture of one character.
class Glyph : public Picture {
public:
    Vec2 offset{0}; ///< of its bottom left corner from the pen
};

/// How far the pen moves, for a size of 1.
float advance(char32_t code);

/// With an outline, the character is that much fatter all round. Glyphs live as long as the process.
const Glyph& glyph(char32_t code, float size, float outline);

} // namespace engine::font

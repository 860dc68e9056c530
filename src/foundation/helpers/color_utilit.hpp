#pragma once

#include "engine/scene/color.hpp"

#include <string>

/// Colours as the eight hexadecimal digits RRGGBBAA.
namespace tumblor::ColorUtilit {

std::string ColorToHex(const engine::Color& color);

/// White for the empty text; throws for anything else that is not eight digits.
engine::Color HexToColor(std::string_view hex);

/// The text in a colour tag of the labels.
std::string SetTxtColor(std::string_view text, std::string_view hex);

} // namespace tumblor::ColorUtilit

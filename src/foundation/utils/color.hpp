#pragma once

#include "engine/scene/color.hpp"

namespace tumblor::Utils {

/// The colour of an HTML colour text; all four channels are 0 when it is none.
inline engine::Color GetColorFromHex(std::string_view text)
{
    return engine::Color::parse(text).value_or(engine::kClear);
}

} // namespace tumblor::Utils

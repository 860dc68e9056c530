#pragma once

#include "engine/scene/color.hpp"

#include <optional>

namespace engine {

/// The look of a surface, shared by any number of renderers.
struct Material {
    Color tint;
};

/// What one renderer shows differently from its material.
struct MaterialOverrides {
    std::optional<Color> tint;
};

} // namespace engine

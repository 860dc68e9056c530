#pragma once

#include "engine/scene/color.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tumblor {

/// One layer of a tower: a byte for each of its segments.
struct LevelBytes {
    static constexpr std::uint8_t kNormal = 0;
    static constexpr std::uint8_t kObstacle = 1;

    std::vector<std::uint8_t> data;
};

/// A shape of layer.
struct LevelPlatformType {
    std::string name;
    int elementsAmount = 0;
    std::string prefab; ///< the name of the template that layers are copied from
};

/// The colours of one play of a level.
struct LevelColorPreset {
    engine::Color startColor;       ///< of the top layer
    engine::Color endColor;         ///< of the bottom layer
    engine::Color cameraStartColor; ///< at the bottom of the backdrop
    engine::Color cameraEndColor;
};

/// A tower: its shape, its layers and its colours.
struct Level {
    Level() = default;
    /// Takes over the shape's number and the layers, and nothing else.
    explicit Level(const Level* other)
        : levelPlatformTypeID(other->levelPlatformTypeID), levelPlatformsData(other->levelPlatformsData)
    {
    }

    int layerCount() const { return static_cast<int>(levelPlatformsData.size()); }

    int levelPlatformTypeID = 0;
    std::vector<std::shared_ptr<const LevelBytes>> levelPlatformsData; ///< from the bottom up
    LevelPlatformType levelPlatformType;
    LevelColorPreset levelColorPreset;
};

} // namespace tumblor

#pragma once

#include "engine/ui/sprite.hpp"
#include "engine/world/world_graphic.hpp"

namespace engine {

/// A picture in the world, as large as its object's `size`.
class Billboard : public WorldGraphic {
public:
    /// Upright, it faces the camera, and its object's scale and turn about z apply on the screen.
    enum class Stance { Upright, Lying };

    explicit Billboard(Sprite shown, Color tint = kWhite, Stance how = Stance::Upright)
        : sprite(std::move(shown)), color(tint), stance(how)
    {
    }

    void paint(const WorldPainter& painter) const override;

    Sprite sprite;
    Color color;
    Stance stance;
};

} // namespace engine

#pragma once

#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

/// Stretches a sprite over its rectangle, tinted by `color`. A sprite with borders keeps them.
class Image : public Graphic {
public:
    /// The way in which `fill` uncovers the picture.
    enum class Sweep { LeftToRight, Clockwise };

    Image() = default;
    explicit Image(Sprite shown, Color tint = kWhite);

    /// Shows the packaged picture of that name, or nothing when there is none.
    void setSprite(std::string_view name) { sprite = Sprite::find(name); }

    void paint(const Painter& painter) const override;

    Sprite sprite;
    float fill = 1;
    Sweep sweep = Sweep::LeftToRight;
    float borderScale = 1; ///< smaller for tighter corners

private:
    void paintSliced(const Painter& painter, const Rect& rect) const;
    void paintFan(const Painter& painter, float share) const;
};

/// Covers its rectangle with plain colour.
class Tint : public Graphic {
public:
    explicit Tint(Color plain) { color = plain; }

    void paint(const Painter& painter) const override { painter.paint(nullptr, painter.rect, color); }
};

} // namespace engine

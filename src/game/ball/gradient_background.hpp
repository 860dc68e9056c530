#pragma once

#include "engine/ui/image.hpp"

namespace tumblor {

/// The sky behind the tower: its image shades from one colour at the bottom to another at the top.
class GradientBackground : public engine::Component {
public:
    void SetColor(const engine::Color& color1, const engine::Color& color2);
    void SetColorDebug() { SetColor(startColor, endColor); }

    engine::Color startColor;
    engine::Color endColor;
    bool initOnAwake = false;

protected:
    void onCreate() override;

private:
    engine::Ref<engine::Image> backgroundImage;
    engine::Bitmap backgroundTexture{1, 9};
};

} // namespace tumblor

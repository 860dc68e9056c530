/*
 * Paints a one-pixel-wide strip from the first colour to the second and makes it the image's
 * sprite.
 */
#include "game/ball/gradient_background.hpp"

namespace tumblor {

using namespace engine;

void GradientBackground::onCreate()
{
    backgroundImage = object().require<Image>();
    backgroundImage->color = kWhite;
    if (initOnAwake)
        SetColor(startColor, endColor);
}

void GradientBackground::SetColor(const Color& color1, const Color& color2)
{
    const int top = backgroundTexture.height - 1;
    // Dividing by the last row's index makes both ends exact: row 0 of 9 is color1, row 4 is
    // halfway, row 8 is color2.
    for (int y = 0; y <= top; ++y)
        backgroundTexture.set(0, y, mix(color1, color2, static_cast<float>(y) / static_cast<float>(top)));
    backgroundImage->sprite = Sprite::fromPixels("backgroundTexture", backgroundTexture);
}

} // namespace tumblor

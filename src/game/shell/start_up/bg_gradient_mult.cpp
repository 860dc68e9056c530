/*
 * Paints a gradient into a small bitmap and hands it to the image as its sprite. While the
 * component is enabled, the keys 1 to 4 choose the gradient type and repaint; GetColorByCurve
 * supplies the colours from the node list.
 */
#include "game/shell/start_up/bg_gradient_mult.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"

#include <algorithm>

namespace tumblor {

using namespace engine;

namespace {

/// Stretched smoothly over the screen, it looks the same as a texture of full size, which would take 16 MiB.
const Vec2 kTextureSize(180, 320);

} // namespace

void BgGradientMult::onCreate()
{
    bgImage = object().get<Image>();
}

void BgGradientMult::onEnable()
{
    const auto chooseDirection = [this](char32_t key) {
        if (key < U'1' || key > U'4')
            return;
        gradientType = static_cast<GradientType>(key - U'1');
        SetGradientColor();
    };
    // Registered under this component, so that onDisable can remove the handler that points to it.
    input::onKey.add(chooseDirection, this);
}

void BgGradientMult::onDisable()
{
    input::onKey.remove(this);
}

void BgGradientMult::SetGradientColor()
{
    Bitmap texture(static_cast<int>(kTextureSize.x), static_cast<int>(kTextureSize.y));
    for (int y = 0; y < texture.height; ++y) {
        const float up = static_cast<float>(y) / kTextureSize.y;
        const auto fillRow = [&](const Color& color) {
            std::fill_n(&texture.at(0, y), texture.width, toPixel(color));
        };
        // For the diagonal, the middle row has up = 0.5 and so runs from 0.25 to just under 0.75.
        const auto blendRow = [&](float start, float span) {
            for (int x = 0; x < texture.width; ++x)
                texture.set(x, y, GetColorByCurve(start + span * static_cast<float>(x) / kTextureSize.x));
        };

        if (gradientType == GradientType::Vertical)
            fillRow(GetColorByCurve(up));
        else if (gradientType == GradientType::Horizontal)
            blendRow(0, 1);
        else if (gradientType == GradientType::Diagonal)
            blendRow(up / 2, 0.5F);
        else if (!gradientColorNodeList.empty())
            fillRow(gradientColorNodeList.front().color);
    }
    if (bgImage)
        bgImage->sprite = Sprite::fromPixels("GradientBg", std::move(texture));
}

Color BgGradientMult::GetColorByCurve(float ratio) const
{
    for (std::size_t i = 1; i < gradientColorNodeList.size(); ++i) {
        const GradientColorNode& from = gradientColorNodeList[i - 1];
        const GradientColorNode& to = gradientColorNodeList[i];
        if (to.ratio > ratio)
            return mix(from.color, to.color,
                       gradientCurve(std::max(0.0F, (ratio - from.ratio) / (to.ratio - from.ratio))));
    }
    // Reached with fewer than two nodes, or with a ratio at or past the last one.
    return kWhite;
}

} // namespace tumblor

#pragma once

#include "engine/scene/color.hpp"
#include "engine/scene/component.hpp"

#include <functional>
#include <vector>

namespace engine {
class Image;
}

namespace tumblor {

/// A colour, and how far along a gradient it stands.
struct GradientColorNode {
    float ratio;
    engine::Color color;
};

/// Paints a gradient of several colours over the screen-sized image beside it. While it is shown, the keys 1
/// to 4 choose its direction.
class BgGradientMult : public engine::Component {
public:
    enum class GradientType { None, Vertical, Horizontal, Diagonal };

    void SetGradientColor();

    /// White from the last stop on.
    engine::Color GetColorByCurve(float ratio) const;

    GradientType gradientType = GradientType::Vertical;
    std::function<float(float)> gradientCurve = [](float t) { return t * t * (3 - 2 * t); };
    std::vector<GradientColorNode> gradientColorNodeList{{0, engine::kWhite}, {1, engine::Color::rgb(0)}};

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override { SetGradientColor(); }
    void onDisable() override;

private:
    engine::Ref<engine::Image> bgImage;
};

} // namespace tumblor

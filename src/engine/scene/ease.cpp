/*
 * Gives one curve for each kind of easing. From t = 1 on the answer is exactly 1, free of
 * rounding, and that is also where Step makes its jump.
 */
#include "engine/scene/ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {

float ease(Ease kind, float t)
{
    constexpr float kOvershoot = 1.70158F;
    if (t >= 1)
        return 1;
    switch (kind) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    // InBack turned round; at t = 0 it takes InBack at 1, which gives exactly 0.
    case Ease::OutBack: return 1 - ease(Ease::InBack, 1 - t);
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace engine

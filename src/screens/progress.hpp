#pragma once

#include "engine/ui/image.hpp"

namespace tumblor {

/// Where the reward screens put a toast that should leave their middle in view.
constexpr engine::Vec2 kHighToast{0, 500};

/// Fills a reward screen's bar to `value` of `target`. Any progress at all shows, and a target of 0 is met.
void fillProgress(engine::Image& bar, double value, double target);

/// Tells the player that the card which was tapped cannot be redeemed yet.
void toastNotEnough();

} // namespace tumblor

#pragma once

#include "engine/ui/image.hpp"

namespace tumblor {

/// Fills a reward screen's bar to `value` of `target`. Any progress at all shows, and a target of 0 is met.
void fillProgress(engine::Image& bar, double value, double target);

} // namespace tumblor

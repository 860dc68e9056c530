#pragma once

#include "templates/pieces.hpp"

namespace tumblor::templates {

/// Packages the toast and the two tips.
void defineShellTemplates();

/// "LoadinBg": the logo, the bar and the privacy box.
Node loadingScreen();

/// "headNode": the two counters, between the layers that hold the panels and the rewards in flight.
Node headUpDisplay();

/// A coin or a diamond on its way to a counter.
Node flyInItem();

/// "mLoading": keeps every tap from the game while it waits for something.
Node busyOverlay();

} // namespace tumblor::templates

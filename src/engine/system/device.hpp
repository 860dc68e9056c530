#pragma once

#include "engine/system/signal.hpp"

/// The hardware that the game runs on.
namespace engine::device {

void vibrate(int milliseconds);

/// Raised for each vibration with its length; a host that has a motor listens here.
extern Signal<int> onVibrate;

} // namespace engine::device

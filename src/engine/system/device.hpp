#pragma once

#include "engine/system/signal.hpp"

#include <string>

/// The hardware that the game runs on.
namespace engine::device {

/// The language and region that the device is set to; the host says which.
inline std::string culture = "en-US";

void vibrate(int milliseconds);

/// Raised for each vibration with its length; a host that has a motor listens here.
extern Signal<int> onVibrate;

} // namespace engine::device

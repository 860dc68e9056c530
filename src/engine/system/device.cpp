/*
 * Hands each vibration request on to whoever listens to the signal.
 */
#include "engine/system/device.hpp"

namespace engine::device {

Signal<int> onVibrate;

void vibrate(int milliseconds)
{
    onVibrate(milliseconds);
}

} // namespace engine::device

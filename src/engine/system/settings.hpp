#pragma once

/// The player's choices that belong to the device and not to the account. Each is saved when it is set.
namespace engine::settings {

/// How loud the game's sounds are asked to be, 1 at first. Whoever plays a sound scales it by this.
float volume();
void volume(float value);

/// Whether the device may vibrate, which it may at first.
bool vibration();
void vibration(bool allowed);

/// Whether this build has sound and vibration at all, and so a use for their switches.
constexpr bool kAudioModuleEnabled = true;
constexpr bool kVibrationModuleEnabled = true;

} // namespace engine::settings

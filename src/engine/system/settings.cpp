/*
 * Stores the volume as a number and the vibration choice as text in the preferences, keeping no
 * copy here.
 */
#include "engine/system/settings.hpp"

#include "engine/system/preferences.hpp"

namespace engine::settings {
namespace {

constexpr std::string_view kVolume = "settings_Volume";
constexpr std::string_view kVibration = "settings_Vibration";

} // namespace

float volume()
{
    return preferences::getNumber(kVolume, 1);
}

void volume(float value)
{
    preferences::setNumber(kVolume, value);
}

bool vibration()
{
    // Just the exact text "False" turns vibration off; other stored text leaves it on.
    return preferences::getString(kVibration) != "False";
}

void vibration(bool allowed)
{
    preferences::setString(kVibration, allowed ? "True" : "False");
}

} // namespace engine::settings

/*
 * Draws the two switches and applies their taps. onStart takes the state from the device settings
 * through turn, which sets isActive and the looks together; OnClick turns the switch first and
 * then writes the new isActive out. The member isActive is on or off, while IsActive() answers for
 * the build.
 */
#include "screens/settings/settings_buttons.hpp"

#include "engine/system/settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/utils/color.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"

namespace tumblor {

using namespace engine;

namespace {

constexpr std::string_view activeSprite = "Image/switch_on";
constexpr std::string_view disableSprite = "Image/switch_off";
constexpr std::string_view kOnColor = "#797D89";
constexpr std::string_view kOffColor = "#D6DAE3";

} // namespace

void SettingsButtonBase::Init(int place, SettingPanelView& panel)
{
    index = place;
    settingsPanel = panel;
    // RectTransform() dereferences this, so it may be called only after Init.
    rectTransform = object();
}

void SettingsButtonBase::onCreate()
{
    onTap(*this, "OnClick", &SettingsButtonBase::OnClick);
}

void SettingsButtonBase::turn(bool on, std::string_view label)
{
    isActive = on;
    part<Text>(label).color = Utils::GetColorFromHex(on ? kOnColor : kOffColor);
    part<Image>("imageRef").setSprite(on ? activeSprite : disableSprite);
}

void SettingsSoundToggleButton::onStart()
{
    // Any volume but 0 counts as on. A tap writes 0 or 1, so switching off and on again gives 1
    // whatever the volume was before.
    turn(settings::volume() != 0, "voiceText");
}

bool SettingsSoundToggleButton::IsActive() const
{
    return settings::kAudioModuleEnabled;
}

void SettingsSoundToggleButton::OnClick()
{
    turn(!isActive, "voiceText");
    settings::volume(isActive ? 1 : 0);
    GameData::musicSetting("eff", isActive ? 1 : 0);
    LocalData::saveDataToServer();
}

void SettingsVibrationToggleButton::onStart()
{
    turn(settings::vibration(), "vibrationText");
}

bool SettingsVibrationToggleButton::IsActive() const
{
    return settings::kVibrationModuleEnabled;
}

void SettingsVibrationToggleButton::OnClick()
{
    turn(!isActive, "vibrationText");
    settings::vibration(isActive);
}

} // namespace tumblor

#pragma once

#include "screens/settings/setting_panel_view.hpp"

namespace tumblor {

/// A switch of the settings panel.
class SettingsButtonBase : public engine::Component {
public:
    void Init(int place, SettingPanelView& panel);
    engine::Object& RectTransform() const { return *rectTransform; }

    /// Whether this build has the thing that it switches.
    virtual bool IsActive() const = 0;
    virtual void OnClick() = 0;

protected:
    void onCreate() override;

    /// Turns the switch, and colours its label to match.
    void turn(bool on, std::string_view label);

    bool isActive = true;

private:
    int index = 0;
    engine::Ref<SettingPanelView> settingsPanel;
    engine::Ref<engine::Object> rectTransform;
};

/// Switches both the device's volume setting and the sound effects of the player's record.
class SettingsSoundToggleButton : public SettingsButtonBase {
public:
    bool IsActive() const override;
    void OnClick() override;

protected:
    void onStart() override;
};

/// Switches vibration, which is a setting of the device alone.
class SettingsVibrationToggleButton : public SettingsButtonBase {
public:
    bool IsActive() const override;
    void OnClick() override;

protected:
    void onStart() override;
};

} // namespace tumblor

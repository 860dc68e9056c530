#pragma once

#include "game/shell/animation_view_base.hpp"

#include <cstdint>

namespace tumblor {

/// The settings: two switches, the links to the contact and legal pages, and a hidden gesture.
class SettingPanelView : public AnimationViewBase {
public:
    void ShowPanel();

    void CallOpenContactUs();
    void CallOpenTermsPanel();
    void CallOpenPrivacyPanel();

    /// A tap on the mascot. Five quick ones open the debug panel, and any sixth the rating prompt.
    void onHead();

    /// Slides down; the base's, which this does not override, pops out.
    void CloseView() const;

protected:
    void onCreate() override;
    void onStart() override;

private:
    int headCount = 0;
    std::int64_t clickTime = 0; ///< of the first of those taps
};

/// Shows or hides a window of settings.
class SettingsWindow : public engine::Component {
public:
    bool IsOpened() const { return isOpened; }
    void SetState(bool state);

    engine::Ref<engine::Object> panel;

private:
    bool isOpened = false;
};

} // namespace tumblor

/*
 * Wires the settings panel: its links go to the head-up display, its switches are numbered and
 * given the panel, and taps on the mascot are counted for the two hidden openings. SettingsWindow
 * at the end stands apart and shows or hides whatever object it was given.
 */
#include "screens/settings/setting_panel_view.hpp"

#include "engine/ui/button.hpp"
#include "foundation/global.hpp"
#include "foundation/utils/clock.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/panel_manager.hpp"
#include "screens/settings/settings_buttons.hpp"

namespace tumblor {

using namespace engine;

namespace {

constexpr int kDebugTaps = 5;
constexpr int kDebugMillis = 2000;
constexpr int kRatingTaps = 6;

} // namespace

void SettingPanelView::onCreate()
{
    UtilsLog::log("SettingPanelView created");
    onTap(*this, "CallOpenContactUs", &SettingPanelView::CallOpenContactUs);
    onTap(*this, "CallOpenTermsPanel", &SettingPanelView::CallOpenTermsPanel);
    onTap(*this, "CallOpenPrivacyPanel", &SettingPanelView::CallOpenPrivacyPanel);
    onTap(*this, "onHead", &SettingPanelView::onHead);
    onTap(*this, "CloseView", &SettingPanelView::CloseView);
    int index = 0;
    for (SettingsButtonBase* button : object().getAll<SettingsButtonBase>())
        button->Init(index++, *this);
}

void SettingPanelView::onStart()
{
    UtilsLog::log("SettingPanelView started");
}

void SettingPanelView::ShowPanel()
{
    Ref(Global::HeadCtr)->tryOpenRatingPanel();
}

void SettingPanelView::CallOpenContactUs()
{
    Ref(Global::HeadCtr)->OpenContactUs();
}

void SettingPanelView::CallOpenTermsPanel()
{
    Ref(Global::HeadCtr)->OpentermsPanel();
}

void SettingPanelView::CallOpenPrivacyPanel()
{
    Ref(Global::HeadCtr)->OpenPrivacyPanel();
}

void SettingPanelView::onHead()
{
    // The first tap of a round starts the clock; the sixth ends the round by setting the count
    // back to 0.
    if (headCount == 0)
        clickTime = Utils::currentTime();
    // The count goes up inside the log call, so this line cannot be dropped with the logging.
    UtilsLog::log("headCount = " + std::to_string(++headCount));
    // Time is tested at the fifth tap alone. Taps at 0, 400, 800, 1,200 and 1,600 pass; with the
    // fifth at 2,500 nothing opens, and the next tap is still the sixth.
    if (headCount == kDebugTaps && Utils::currentTime() - clickTime <= kDebugMillis)
        Ref(Global::HeadCtr)->openGMNodePanel();
    if (headCount == kRatingTaps) {
        headCount = 0;
        Ref(Global::HeadCtr)->openRatingPanel();
    }
}

void SettingPanelView::CloseView() const
{
    Ref(Global::PanelManager)->closeBottom(object());
}

void SettingsWindow::SetState(bool state)
{
    isOpened = state;
    panel->setActive(state);
}

} // namespace tumblor

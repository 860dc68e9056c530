/*
 * Runs a short countdown that ends either in a revival or in the fail panel. One routine carries
 * the number and a second one the bar; a tap on the video suspends both until the ad is answered.
 * Success closes the panel and continues the game, failure resumes both routines, and running out
 * of time takes the same path as a tap on the refusal button.
 */
#include "game/results/game_over_time_panel.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/sound_contrl.hpp"
#include "platform/andrio.hpp"
#include "state/other_data.hpp"

namespace tumblor {
namespace {

using namespace engine;

constexpr int kSecondsLeftAtNoThanks = 3;

} // namespace

void GameOverTimePanel::onCreate()
{
    instance = this;
    Btn_tanks = part("main/btnNo");
    timeBar_ = part<Image>("main/time/TimeBar");
    timeText_ = part<Text>("main/time/txtTime");
    onTap(*this, "main/btnVideo", &GameOverTimePanel::UserVideoOnClick);
    onTap(*this, "main/btnNo", &GameOverTimePanel::noThanksClick);
}

void GameOverTimePanel::showGameOverTimePanel()
{
    Btn_tanks->hide();
    TotalTime = kOfferSeconds;
    TotalBarTime = kOfferSeconds;
    isClick = true;
    CountdownIE = run(countDown());
    CountdownBarIE = run(over(TotalBarTime, [this](float spent) { timeBar_->fill = 1 - spent; }));
    ++OtherData::continueFailed;
    Andrio::VideoAdEvent(entry, "show");
}

Routine GameOverTimePanel::countDown()
{
    // Shows 5, 4, 3, 2 and 1 for a second each; the refusal button arrives with the 3, two seconds
    // after the start.
    for (; TotalTime > 0; --TotalTime) {
        timeText_->setText(std::to_string(TotalTime));
        if (TotalTime == kSecondsLeftAtNoThanks)
            Btn_tanks->show();
        co_await seconds(1);
    }
    timeText_->setText("0");
    isClick = false;
    noThanksClick();
}

void GameOverTimePanel::UserVideoOnClick()
{
    SoundContrl::playEffect("putup");
    // Both are suspended and resumed together, or the bar would no longer match the number.
    CountdownIE.suspend();
    CountdownBarIE.suspend();
    // Without the SDK the request is never answered, and the frozen countdown would never bring this button.
    // Any other request ends in a success or a failure, and a failure lets the countdown bring it.
    if (!Andrio::answersVideoRequests())
        Btn_tanks->show();

    const auto revive = [this] {
        CloseView();
        GamesController::Instance->continueGame();
    };
    const auto countOn = [this] {
        UtilsLog::log("DangerPanel: the video was not watched");
        CountdownIE.resume();
        CountdownBarIE.resume();
    };
    Andrio::openRewardVedioAd(entry, whileOpen(revive), whileOpen(countOn));
    Andrio::VideoAdEvent(entry, "click");
}

void GameOverTimePanel::noThanksClick()
{
    // Otherwise the time could still run out while the panel closes.
    CountdownIE.stop();
    if (isClick)
        SoundContrl::playEffect("putup");
    if (!Andrio::bWaitInter()) {
        // The count was raised when this panel was shown, and the win panel sets it back to 0, so
        // the first offer after a win reports "giveup1" and later ones "giveup2".
        Andrio::AddInterValue(OtherData::continueFailed == 1 ? "giveup1" : "giveup2");
        Andrio::tryOpenCommonInterAd("restart", entry);
    }
    CloseView();
    Global::HeadCtr->OpenGameFailPanel();
}

} // namespace tumblor

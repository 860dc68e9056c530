/*
 * Drives the loading screen with one counter, login_pro, which onFrame raises by one a frame and
 * advanceBar draws. Until the login calls back it stops at 50; after that it may run to 100. The
 * login's callback starts two loads, one after the other, and the end of each lifts the counter to
 * a minimum. The game appears once the bar is full and both loads are done, through onFrame or
 * finishLoad, whichever finds that first. The consent buttons only show and hide parts of the
 * screen.
 */
#include "game/shell/start_up/loading.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/delayed_process.hpp"
#include "foundation/global.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/main_ctr.hpp"
#include "net/server_logic.hpp"
#include "platform/andrio.hpp"
#include "platform/sorvel_apps_flyer.hpp"

#include <algorithm>

namespace tumblor {
namespace {

using namespace engine;

// Steps of the bar.
constexpr int kMarkerSetsOff = 14;
constexpr int kReported = 15;
constexpr int kAwaitingLogin = 50;
constexpr int kLoaded = 95;
constexpr int kFull = 100;

constexpr int kLauncherReportMilliseconds = 300;

} // namespace

void Loading::onCreate()
{
    // The parts belong to the screen that MainCtr holds, not to this component's own object, which
    // is the bar, so LoadinBg must be set before this runs.
    const Object& screen = *Ref(Global::MainCtr)->LoadinBg;
    privatePanel = screen.part("privatePanel");
    checkBoxSelected = screen.part("checkBoxSelected");
    privateTermsNode = screen.part("privateTermsNode");
    privateNode = screen.part("privateNode");
    termsNode = screen.part("termsNode");
    ballsImage = screen.part("ballsImage");
    loadText = screen.part<Text>("loadText");

    const auto bind = [&screen](std::string_view button, Signal<>::Handler action) {
        screen.part<Button>(button).onTap.add(std::move(action));
    };
    bind("clickCheckBox", [this] { clickCheckBox(); });
    bind("agreePrivate", [this] { agreePrivate(); });
    bind("disagreePrivate", [this] { disagreePrivate(); });
    bind("closePrivacyTerms", [this] { closePrivacyTerms(); });
    for (const std::string place : {"consent/", "privatePanel/main/"}) {
        bind(place + "links/openPrivacy", [this] { openPrivateTerms(kPrivacyPage); });
        bind(place + "links/openTerms", [this] { openPrivateTerms(kTermsPage); });
    }
}

void Loading::onStart()
{
    loadingBar = object().require<Image>();
    ServerLogic::Instance().beginLogin(
        [this](Component* target, bool update) { loginCallback(target, update); }, this);
    Utils::delayRun(kLauncherReportMilliseconds, "", [] { Andrio::GameFunnelEvent("launcher"); });
}

void Loading::onFrame()
{
    if (login_pro < (isLoginSuc ? kFull : kAwaitingLogin))
        advanceBar();
    if (login_pro >= kFull && isLoadSuc)
        showContrl();
}

void Loading::advanceBar()
{
    ++login_pro;
    loadingBar->fill = static_cast<float>(login_pro) / kFull;
    if (login_pro < kMarkerSetsOff || login_pro == kFull)
        return;
    if (login_pro == kReported)
        Andrio::GameFunnelEvent("loading");
    const float width = object().rect().size().x;
    // The bar's position is taken as its middle. With a width of 800 and login_pro at 75, the fill
    // ends 800 * 0.25 = 200 to the right of it, and the marker stands at 100.
    ballV = {object().position.x + width * (loadingBar->fill - 0.5F) - kMarkerLag, ballsImage->position.y, 0};
    ballsImage->position = ballV;
}

void Loading::loginCallback(const Component* loginsucc, bool /*update*/)
{
    UtilsLog::log("loginCallback" + (loginsucc ? loginsucc->object().name : ""));
    if (!loginsucc)
        return;
    isLoginSuc = true;
    Ref(Global::MainCtr)->loadHeadCtr([this] { finishLogin(); });
}

void Loading::finishLogin()
{
    // The maximum keeps the bar from going back: 20 jumps to 50, but 62 stays 62.
    login_pro = std::max(kAwaitingLogin, login_pro);
    Ref(Global::MainCtr)->loadHeadCtr([this] { finishLoad(); });
}

void Loading::finishLoad()
{
    isLoadSuc = true;
    login_pro = std::max(kLoaded, login_pro);
    // Short of 100, onFrame does the rest: from 95 it takes five more frames and then hands over
    // itself.
    if (login_pro < kFull)
        return;
    ballsImage->hide();
    // onFrame would now find both its conditions met, so it is stopped before the hand-over.
    setEnabled(false);
    showContrl();
}

void Loading::showContrl()
{
    // This hides the whole loading screen, and so ends onFrame.
    Ref(Global::MainCtr)->showHeadControl();
    showGameView();
}

void Loading::showGameView()
{
    GamesController::Instance->showPanel();
    Andrio::GameFunnelEvent("Sart");
    if (!Andrio::NeedOpenLoginInterAd())
        return;
    if (SorvelAppsFlyer::INSTANCE.HasInterstitialAd())
        Andrio::tryOpenLoginInterAd();
    else
        Andrio::InsertAdEvent("LoadingPanel", "fill");
}

void Loading::clickCheckBox()
{
    const bool wasTicked = checkBoxSelected->isActive();
    checkBoxSelected->setActive(!wasTicked);
    // Only taking the tick away brings up the panel; agreeing there sets it again, disagreeing
    // leaves it off.
    if (wasTicked)
        showPrivatePanel();
}

void Loading::showPrivatePanel()
{
    showedPrivate = true;
    privatePanel->show();
}

void Loading::agreePrivate()
{
    privatePanel->hide();
    checkBoxSelected->show();
}

void Loading::disagreePrivate()
{
    privatePanel->hide();
}

void Loading::openPrivateTerms(int type)
{
    privateNode->setActive(type == kPrivacyPage);
    termsNode->setActive(type != kPrivacyPage);
    privateTermsNode->show();
}

void Loading::closePrivacyTerms()
{
    privateTermsNode->hide();
}

} // namespace tumblor

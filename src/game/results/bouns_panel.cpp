/*
 * Offers a row of treasure chests, some free and the others for a video ad. InitAndShowPanel
 * closes them and sets `openNumber` to zero. A tap keeps its chest in `childButton` and then, at
 * once or from the ad's callback, raises the count and opens the result panel. hiddenBox gives the
 * kept chest its open look, so it needs a tap before it. Continue closes the panel and moves on to
 * the next level.
 */
#include "game/results/bouns_panel.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/sound_contrl.hpp"
#include "platform/andrio.hpp"
#include "platform/sorvel_apps_flyer.hpp"
#include "state/game_config.hpp"

namespace tumblor {
namespace {

using namespace engine;

constexpr int kContinueMillis = 2000;

enum class Look { Free, Video, Open };

void showAs(const Object& chest, Look look)
{
    // Each look sets all five parts, so nothing of the previous one remains. Taps are taken by
    // box_close, which the open look switches off.
    chest.part("box_close").setActive(look != Look::Open);
    chest.part("box").setActive(look != Look::Open);
    chest.part("box_open").setActive(look == Look::Open);
    chest.part("OpenImage").setActive(look == Look::Free);
    chest.part("adOpenBg").setActive(look == Look::Video);
}

std::string multiple()
{
    return std::to_string(GameConfig::diamond_multiple_number());
}

} // namespace

void BounsPanel::showMultipleTag(Object& tag)
{
    tag.setActive(GameConfig::isBounsShowTag());
    tag.part<Text>("Text").setText("x" + multiple());
}

void BounsPanel::onCreate()
{
    instance = this;
    title_ = part<Text>("main/text");
    continueButton_ = part("main/ContinueButton");
    onTap(*this, "main/ContinueButton", &BounsPanel::OnClick_Continue);
    for (Object* chest : part("main/Bouns").children()) {
        List_BounsObj.emplace_back(chest);
        chest->part<Button>("box_close").onTap.add([this, chest] { OnClick_ChildBoun(*chest); });
        chest->part("box_open").hide();
    }
}

void BounsPanel::InitAndShowPanel()
{
    title_->setText(GameConfig::isBounsShowTag() ? Word::view("GetMultiple", multiple())
                                                 : Word::view("ChooseTreasure"));
    openNumber = 0;
    SoundContrl::playEffect("boxReward");
    Andrio::setVibrator(30, 1);

    for (const Ref<Object>& chest : List_BounsObj) {
        chest->show();
        showAs(*chest, Look::Free);
        chest->part<Image>("box").setSprite("Image/box");
        showMultipleTag(chest->part("tag"));
    }

    continueButton_->hide();
    schedule(kContinueMillis, [this] { continueButton_->show(); });

    // Reports one event for each chest beyond the free ones. A negative free count is taken as
    // zero, and a count of kChests or more reports none.
    for (int chest = std::max(0, GameConfig::box_free_number()); chest < kChests; ++chest)
        Andrio::VideoAdEvent(entry, "show");
    SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPage();
    Andrio::AddInterValue("boxenter");
}

void BounsPanel::OnClick_ChildBoun(Object& chest)
{
    childButton = chest;
    // With one free chest, the first tap compares 0 with 1 and opens it; the next compares 1 with
    // 1 and goes on to the ad.
    if (openNumber < GameConfig::box_free_number()) {
        UtilsLog::log("BoxPanel: a free chest");
        showResultPanel();
        Andrio::AddInterValue("box");
        SorvelAppsFlyer::INSTANCE.QXJ_PPRewardBtnClickFree();
        SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPageRewardSuccessFree();
        return;
    }

    SoundContrl::playEffect("putup");
    const auto open = [this] {
        SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPageSucc();
        showResultPanel();
    };
    Andrio::openRewardVedioAd(entry, whileOpen(open));
    SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPageBtn();
    Andrio::VideoAdEvent(entry, "click");
}

void BounsPanel::showResultPanel()
{
    // Raised before the call, so the result panel gets 1 for the first chest.
    Global::HeadCtr->OpenResultPanel(++openNumber);
}

void BounsPanel::hiddenBox()
{
    // Equal when the last free chest has just been opened, which is when the closed ones change to
    // the video look. The tapped chest still counts as closed here and changes with them, so its
    // open look has to be set afterwards.
    if (openNumber == GameConfig::box_free_number())
        for (const Ref<Object>& chest : List_BounsObj)
            if (!chest->part("box_open").isActive())
                showAs(*chest, Look::Video);
    showAs(*childButton, Look::Open);
    childButton->part("tag").hide();
}

void BounsPanel::OnClick_Continue()
{
    // The panel stays open in this case, and Continue can be tapped again.
    if (Andrio::bWaitInter())
        return;
    CloseView();
    GamesController::Instance->nextLevel();
    Andrio::tryOpenCommonInterAd("box", entry);
}

} // namespace tumblor

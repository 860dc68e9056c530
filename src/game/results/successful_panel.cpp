/*
 * Pays the diamonds of a won level, either a base amount or that amount times a multiple picked by
 * a sweeping pointer. SetPanelState resets the pointer, draws the base amount and offers the
 * multiple for free or for a video. RotationArrowAndSetDiamondsTextOfVideo moves the pointer by
 * the frame time and keeps the multiplied amount up to date until a claim sets isStop. The claims
 * that go through end in closeSuccessView, which closes the panel and starts the next level.
 */
#include "game/results/successful_panel.hpp"

#include "engine/scene/clip.hpp"
#include "engine/system/clock.hpp"
#include "engine/system/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/sound_contrl.hpp"
#include "platform/andrio.hpp"
#include "platform/sorvel_apps_flyer.hpp"
#include "state/game_config.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace tumblor {
namespace {

using namespace engine;

constexpr int kBaseOfferMillis = 2000;
constexpr int kFreeCloseMillis = 200;

constexpr Vec3 kPointerStart{0, -253, 0};
constexpr float kCentreZoneEnd = 110;
constexpr float kMiddleZoneEnd = 280;
constexpr Color kCentreColor = Color::rgb(0xD500E8);
constexpr Color kMiddleColor = Color::rgb(0xFF7D1F);
constexpr Color kOuterColor = Color::rgb(0x199FFF);

/// What the bar does after each of the levels that lead up to a bonus level.
struct Stage {
    float from;
    float to;
    bool reachesChest;
};
constexpr std::array<Stage, 3> kStages{{{0, 0.33F, false}, {0.33F, 0.66F, false}, {0.5F, 1, true}}};
constexpr float kStageSeconds = 0.5F;

/// The first draw only decides whether the amount keeps its decimals.
double drawBaseAmount()
{
    // A configured divisor below 1 is raised to 1, which also rules out a division by zero.
    const double divisor = std::max(1, GameConfig::diamond_multiple_number());
    const bool isSmall = RedeemAward::randomDiamondNum() / divisor < 1;
    const double amount = RedeemAward::randomDiamondNum() / divisor;
    // With a divisor of 10, a first draw of 6 gives 0.6 and counts as small, so a second draw of
    // 25 stays 2.5. Had the first draw been 30, the same 2.5 would be rounded to the even 2.
    return isSmall ? parseDouble(fixedText(amount)) : roundHalfEven(amount);
}

void showZone(Image& zone, std::string_view picture, bool selected)
{
    zone.setSprite(fmt::format("Image/{}{}", picture, selected ? "_select" : ""));
}

} // namespace

void SuccessfulPanel::onCreate()
{
    instance = this;
    Text_Title = part<Text>("main/titleBg/title");
    Image_barBg = part("main/barBg");
    Image_ProgerssFillAmount = part<Image>("main/barBg/bar");
    Text_Progerss = part<Text>("main/barBg/txtLoading");
    Image_BoxBackground = part("main/barBg/Image");
    Image_Box = part("main/barBg/BoxImage");
    Image_NomBox = part("main/barBg/BoxNomImage");
    Image_maxMultiple = part<Image>("main/image/MaxImage");
    Image_leftMidMultiple = part<Image>("main/image/midLeftImage");
    Image_leftMinMultiple = part<Image>("main/image/minLeftImage");
    Image_rightMidMultiple = part<Image>("main/image/midRightImage");
    Image_rightMinMultiple = part<Image>("main/image/minRightImage");
    Text_maxMultiple = part<Text>("main/image/MaxImage/maxText");
    Text_leftMidMultiple = part<Text>("main/image/midLeftImage/midLeftText");
    Text_leftMinMultiple = part<Text>("main/image/minLeftImage/minLeftText");
    Text_rightMidMultiple = part<Text>("main/image/midRightImage/midRightText");
    Text_rightMinMultiple = part<Text>("main/image/minRightImage/minRightText");
    Image_ArrowBg = part("main/PointerImage");
    Image_Arrow = part<Image>("main/PointerImage/Image");
    AdVideoBtn = part("main/btnVideo");
    NoAdVideoBtn = part("main/btnNoShow");
    BaseBtn = part("main/btnGet");
    NoThanksBtn = part("main/btnNo");
    Text_GetDiamondsOfVideo = part<Text>("main/btnVideo/number");
    Text_GetDiamondsNoAdVideo = part<Text>("main/btnNoShow/number");
    Text_GetDiamonds = part<Text>("main/btnGet/Text");

    onTap(*this, "main/btnVideo", &SuccessfulPanel::getAdDiamond);
    onTap(*this, "main/btnNoShow", &SuccessfulPanel::getNoAdDiamond);
    // Both buttons lead to the same claim; the offer shows one or the other.
    onTap(*this, "main/btnGet", &SuccessfulPanel::getBaseDiamond);
    onTap(*this, "main/btnNo", &SuccessfulPanel::getBaseDiamond);
}

void SuccessfulPanel::SetPanelState(bool withProgress)
{
    // GameOverTimePanel raises this count at each offer and reads it to tell the first give-up
    // from later ones, so a win starts it afresh.
    OtherData::continueFailed = 0;
    SoundContrl::playEffect("normalReward");
    Andrio::setVibrator(30, 1);
    // This is the number of free multiples taken so far, which getNoAdDiamond stores one higher at
    // each free claim.
    isNoAdNum = preferences::getInt(ISNOADNUM);

    isProgress = withProgress;
    Image_barBg->setActive(isProgress);
    SetProgerss();
    Text_Title->setText(Word::view("LevelWin", "", ""));
    entry = "WinPanel";

    setMultipliers();
    // A claim for an earlier level left the pointer stopped, and it would not sweep again without
    // this.
    isStop = false;
    arrowRotationSpeed = static_cast<float>(GameConfig::success_slider_speed());
    // The sweep starts in the left middle zone, since 253 lies between 110 and 280.
    arrowCurrentRotationAngle = kPointerStart;

    randomGetDiamondsNumber = drawBaseAmount();
    Text_GetDiamonds->setText(Word::view("GetNumber", generalText(randomGetDiamondsNumber)));

    // With a limit of 3, the multiple is free at stored counts of 0, 1 and 2, and costs a video
    // from 3 on.
    const bool isFree = isNoAdNum < GameConfig::noAd_Reward();
    NoAdVideoBtn->setActive(isFree);
    AdVideoBtn->setActive(!isFree);
    BaseBtn->hide();
    NoThanksBtn->hide();
    isFree ? offerForFree() : offerForVideo();
}

void SuccessfulPanel::setMultipliers()
{
    // The order is centre, middle, outer; at() throws if the config lists fewer than three.
    const std::vector<int> multipliers = GameConfig::diamond_multiple_mid();
    maxNumber = multipliers.at(0);
    midNumber = multipliers.at(1);
    minNumber = multipliers.at(2);
    Text_maxMultiple->setText(fmt::format("X{}", maxNumber));
    Text_leftMidMultiple->setText(fmt::format("X{}", midNumber));
    Text_rightMidMultiple->setText(fmt::format("X{}", midNumber));
    Text_leftMinMultiple->setText(fmt::format("X{}", minNumber));
    Text_rightMinMultiple->setText(fmt::format("X{}", minNumber));
}

void SuccessfulPanel::offerForFree()
{
    UtilsLog::log("WinPanel: the multiple is free");
    SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPageImpressionFree();
}

void SuccessfulPanel::offerForVideo()
{
    Andrio::VideoAdEvent(entry, "show");
    SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPage();
    UtilsLog::log("WinPanel: the multiple costs a video");
    // For the first two seconds the video is the only offer. Then exactly one of the two buttons
    // for the base amount appears.
    schedule(kBaseOfferMillis, [this] {
        const bool offersBase = isProgress ? GameConfig::no_thanks_reward() : GameConfig::mini_no_thanks();
        BaseBtn->setActive(offersBase);
        NoThanksBtn->setActive(!offersBase);
    });
}

void SuccessfulPanel::SetProgerss()
{
    // Levels 4, 5 and 6 leave remainders 0, 1 and 2 and take the stages in turn. Level 7 leaves 3,
    // which has no stage, so the bar stays as it is.
    const std::size_t index = static_cast<std::size_t>(GameData::Level()) % (kStages.size() + 1);
    if (index == kStages.size())
        return;
    const Stage stage = kStages[index];

    Image_NomBox->setActive(!stage.reachesChest);
    Image_Box->setActive(stage.reachesChest);
    Image_BoxBackground->setActive(stage.reachesChest);
    tween(kStageSeconds, [this, stage](float t) {
        // Halfway through the second stage the share is 0.495, and the cast cuts the label to 49%.
        const float share = std::lerp(stage.from, stage.to, t);
        Image_ProgerssFillAmount->fill = share;
        Text_Progerss->setText(fmt::format("{}%", static_cast<int>(share * 100)));
    }).eased(Ease::OutQuad);

    if (stage.reachesChest) {
        chestAnimation_ = object().require<ClipPlayer>();
        chestAnimation_->play("SuccessfulBxoAnimation");
    }
}

void SuccessfulPanel::RotationArrowAndSetDiamondsTextOfVideo()
{
    float& x = arrowCurrentRotationAngle.x;
    // The speed is in units per second, so the sweep keeps its pace whatever the frame rate.
    // Despite its name, isRight stands for a pointer that moves towards smaller x.
    if (!isStop)
        x += (isRight ? -arrowRotationSpeed : arrowRotationSpeed) * clock::frameTime();
    Image_ArrowBg->position = arrowCurrentRotationAngle;
    if (isStop)
        return;

    // This has to come before the amount is worked out, because it sets the multiple used there.
    bgColorChange(x);
    // The direction follows from the side the pointer is on and is not toggled. If a short frame
    // leaves it still beyond the end, it keeps heading back, where a toggle would turn it outwards
    // again.
    if (std::abs(x) >= arrowMaxRotationAngle)
        isRight = x > 0;

    // A base of 2.5 under a multiple of 3 shows 7.5 on both buttons. The field is what a claim
    // pays, so the payment matches the last text shown.
    adGetDiamondsNumber = randomGetDiamondsNumber * videoGetDiamondsMultiple;
    Text_GetDiamondsOfVideo->setText(generalText(adGetDiamondsNumber));
    Text_GetDiamondsNoAdVideo->setText(generalText(adGetDiamondsNumber));
}

void SuccessfulPanel::bgColorChange(float x)
{
    // The limits belong to the inner zone: 110 is still centre and 280 still middle. At -200 the
    // middle multiple applies and the left middle picture is selected.
    const bool inCentre = std::abs(x) <= kCentreZoneEnd;
    const bool inOuter = std::abs(x) > kMiddleZoneEnd;
    const bool inMiddle = !inCentre && !inOuter;

    videoGetDiamondsMultiple = inCentre ? maxNumber : inMiddle ? midNumber : minNumber;
    Image_Arrow->color = inCentre ? kCentreColor : inMiddle ? kMiddleColor : kOuterColor;
    // The centre leaves the outer zones as they were, and the outer zones leave the centre.
    showZone(*Image_leftMidMultiple, "mid_bg", inMiddle && x < 0);
    showZone(*Image_rightMidMultiple, "mid_bg", inMiddle && x > 0);
    if (!inOuter)
        showZone(*Image_maxMultiple, "max_bg", inCentre);
    // Only in the middle zone are all five pictures refreshed, so passing through it clears the
    // selection of the zone just left.
    if (!inCentre) {
        showZone(*Image_leftMinMultiple, "left_bg", inOuter && x < 0);
        showZone(*Image_rightMinMultiple, "right_bg", inOuter && x > 0);
    }
}

void SuccessfulPanel::getBaseDiamond()
{
    SoundContrl::playEffect("putup");
    // While this holds, the tap makes its sound but the panel stays open and nothing is paid.
    if (Andrio::bWaitInter())
        return;
    closeSuccessView(false);
    if (!GameConfig::noThanks() ||
        (isProgress ? GameConfig::mini_no_thanks() : GameConfig::no_thanks_reward()))
        Global::HeadCtr->OpenGetSuccessView(randomGetDiamondsNumber);
    Andrio::AddInterValue("win");
    Andrio::tryOpenCommonInterAd("win", entry);
}

void SuccessfulPanel::getAdDiamond()
{
    Andrio::VideoAdEvent(entry, "click");
    // Stopping the pointer also freezes adGetDiamondsNumber, so a video that is watched pays the
    // amount that was showing at the tap.
    isStop = true;
    SoundContrl::playEffect("putup");

    const auto pay = [this] {
        closeSuccessView(false);
        Global::HeadCtr->OpenGetSuccessView(adGetDiamondsNumber);
        SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPageSucc();
    };
    const auto sweepOn = [this] {
        UtilsLog::log("WinPanel: the video was not watched");
        // The position and direction were kept, so the pointer goes on from where it stopped.
        isStop = false;
    };
    Andrio::openRewardVedioAd(entry, whileOpen(pay), whileOpen(sweepOn));
    SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPageBtn();
}

void SuccessfulPanel::getNoAdDiamond()
{
    isStop = true;
    // The count is widened to 64 bits before the addition, because adding 1 to the largest int
    // would overflow. The field itself stays unchanged until SetPanelState reads the stored value
    // again.
    preferences::setInt(ISNOADNUM, saturated(std::int64_t{isNoAdNum} + 1));
    SoundContrl::playEffect("putup");
    // The confirmation keeps taps from this panel while it lingers.
    Global::HeadCtr->OpenGetSuccessView(adGetDiamondsNumber);
    schedule(kFreeCloseMillis, [this] { closeSuccessView(false); });
    SorvelAppsFlyer::INSTANCE.QXJ_PPRewardBtnClickFree();
    SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPageRewardSuccessFree();
}

void SuccessfulPanel::closeSuccessView(bool /*nextLevel*/)
{
    // The clip player is fetched only in the stage that reaches the chest, so this is null until
    // such a stage has been shown.
    if (chestAnimation_)
        chestAnimation_->stop();
    CloseView();
    GamesController::Instance->nextLevel();
}

} // namespace tumblor

/*
 * Shows the coin and diamond balances and launches the items that carry a reward to them. A
 * refresh counts from the last balance to the current one, while launch sends out a batch whose
 * last item reports back through setCoinTips or setDiamomdTips. onEnable makes this head the
 * global one, draws the balances and starts listening before it credits leftovers. Two further
 * checks decide on the rating panel and on the welfare level.
 */
#include "game/shell/head_contrl.hpp"

#include "engine/scene/clip.hpp"
#include "engine/ui/text.hpp"
#include "foundation/events/event_id.hpp"
#include "foundation/global.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "game/ball/ui_controller.hpp"
#include "game/shell/fly_in/dia_item.hpp"
#include "game/shell/fly_in/in_flight.hpp"
#include "game/shell/fly_in/res_ctr.hpp"
#include "game/shell/games_controller.hpp"
#include "platform/ad_data.hpp"
#include "platform/andrio.hpp"
#include "state/game_config.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tumblor {
namespace {

using namespace engine;

constexpr float kCountSeconds = 0.5F;
constexpr float kTipFadeSeconds = 0.5F;
constexpr float kTipPauseSeconds = 1;
constexpr int kWelfareStep = 3;
constexpr int kMostFlyingItems = 500;

std::string wholeText(double value)
{
    return std::to_string(roundToLong(value));
}

/// Counts in double precision, so that it ends on the exact balance however large that is.
Tween count(Text& number, double from, double to, std::string (*format)(double))
{
    const auto show = [=, &number](float t) { number.setText(format(std::lerp(from, to, double{t}))); };
    // OutQuad runs fast first: counting from 100 to 200 shows 175 at half time, as 0.5 is eased to
    // 0.75.
    return number.tween(kCountSeconds, show).eased(Ease::OutQuad);
}

void playArrival(Object& rig)
{
    rig.show();
    auto& player = rig.require<ClipPlayer>();
    // The rig may still hold the last pose of an earlier run, so it is reset before the clip
    // starts.
    player.setToSetupPose();
    player.play("animation");
}

} // namespace

void HeadContrl::onCreate()
{
    panelNode = part("panelNode");
    panelNodeStoreLayer = part("panelNodeStoreLayer");
    animationBase = part("animationBase");
    CreditNode = object().search("CreditNode");
    CreditNodeBao = object().search("CreditNodeBao");
    DiamonNode = object().search("DiamonNode");
    DiamonNodeBao = object().search("DiamonNodeBao");
}

void HeadContrl::onEnable()
{
    // Enabling the same head again must not add the listeners or land the leftovers a second time.
    if (Global::HeadCtr == this)
        return;
    Global::HeadCtr = this;
    initCreditCoin();
    initCreditDiamon();
    setFlag();
    listen("freshCreditCoin", EventID::FRESH_COIN);
    listen("freshCreditDiamon", EventID::FRESH_DIAMOND);
    listen("setFlag", EventID::FRESH_FLAG);
    listen("setGameLevel", EventID::GM_LEVEL);
    // Comes last: crediting changes the balances, and a refresh event raised by it needs the
    // listeners in place.
    InFlight::landLeftovers();
}

Handlers HeadContrl::handlers() const
{
    // These names have to match the ones given to listen in onEnable.
    return {
        {"freshCreditCoin", &HeadContrl::freshCreditCoin},
        {"freshCreditDiamon", &HeadContrl::freshCreditDiamon},
        {"setFlag", &HeadContrl::setFlag},
        {"setGameLevel", &HeadContrl::setGameLevel},
    };
}

void HeadContrl::initCreditCoin()
{
    if (!CreditNode)
        return;
    const int balance = RedeemAward::getCurrentCoin();
    count(CreditNode->part<Text>("coinNum"), mOldCoin, balance, wholeText);
    // Set at once, not when the count ends: a refresh in mid-count starts from this balance and
    // not from the figure on display.
    mOldCoin = balance;
}

void HeadContrl::initCreditDiamon()
{
    if (!DiamonNode)
        return;
    const double balance = RedeemAward::getCurrentDiamond();
    // A balance of 12 is counted in whole numbers, while 12.5 goes through trimmedText.
    const bool whole = tryParseInt(generalText(balance)).has_value();
    // Both ends are rounded to two decimals, so 12.3456 ends on 12.35, while mOldDiamo keeps the
    // unrounded balance.
    count(DiamonNode->part<Text>("diamondNum"), roundHalfEven(mOldDiamo, 2), roundHalfEven(balance, 2),
          whole ? wholeText : trimmedText);
    mOldDiamo = balance;
}

void HeadContrl::setFlag()
{
    if (Global::showAward())
        Andrio::UmengOnEvemt(EventID::QXJ_PPHomePage, "1");
    // The controller registers in its own onStart, which may come after the first call from
    // onEnable.
    if (Global::GameCtr)
        Global::GameCtr->setFlag();
}

void HeadContrl::setGameLevel()
{
    UIController::instance->SetCurrentLevelAndNextLevelText(GameData::Level());
}

void HeadContrl::setDiamomdTips(double num)
{
    setDiaRecAniTip();
    showTip(*DiamonNode, num);
}

void HeadContrl::setCoinTips(double num, bool isBao)
{
    // Coins play the arrival clip only on request; setDiamomdTips plays it every time.
    if (isBao)
        setCoinRecAniTip();
    showTip(*CreditNode, num);
}

void HeadContrl::showTip(const Object& counter, double num)
{
    auto& tip = counter.part<Text>("tips");
    // A negative number brings its own sign: 5 becomes +5, and -3 stays -3.
    tip.setText((num >= 0 ? "+" : "") + generalText(num));
    tip.show();
    run(fadeInFadeOut(tip.object(), kTipFadeSeconds, kTipPauseSeconds, kTipFadeSeconds));
}

void HeadContrl::setDiaRecAniTip()
{
    playArrival(*DiamonNodeBao);
}

void HeadContrl::setCoinRecAniTip()
{
    playArrival(*CreditNodeBao);
}

// The reference to the text is taken by value, since the coroutine outlives the call that starts
// it.
Routine HeadContrl::fadeInFadeOut(Ref<Object> textNode, float fadeInTime, float spaceTime, float fadeoutTime)
{
    if (!textNode)
        co_return;
    // The channels lie far beyond full, so the tip stays solid until the very end of a fade: it blinks.
    constexpr Color kGlare{255, 255, 255, 255};
    const Ref<Text> tip = textNode->require<Text>();
    co_await over(fadeInTime, [&](float t) { tip->color = mix(kGlare, kClear, t); });
    co_await seconds(spaceTime);
    co_await over(fadeoutTime, [&](float t) { tip->color = mix(kGlare.withAlpha(0), kGlare, t); });
    textNode->hide();
}

void HeadContrl::createDia(int num, double Dia, const std::string& from)
{
    launch(num, DiaItem::kCoin, Dia, from, {});
}

void HeadContrl::createPPDia(int num, double Dia, const std::string& from, const Callback& callback)
{
    launch(num, DiaItem::kDiamond, Dia, from, callback);
}

// Each item is given the full amount, but only the last one credits it: ten items for 50 diamonds
// add 50, not 500.
void HeadContrl::launch(int num, int type, double Dia, const std::string& from, const Callback& callback)
{
    // The number is an online setting. With no item at all, nothing would carry the reward, and
    // with a million the game would stand still.
    num = std::clamp(num, 1, kMostFlyingItems);
    for (int i = 0; i < num; ++i) {
        auto& item = Ref(Global::ResCtr)->getPreDia().require<DiaItem>();
        // The parent has to be set before the hop: the item's positions are relative to it, and
        // diaPut reads its matrix.
        item.object().setParent(animationBase.get());
        item.diaValue = num;
        item.initData(Vec3(0), type, 0);
        item.diaOut(i == num - 1, Dia, from, callback);
    }
}

void HeadContrl::tryOpenRatingPanel()
{
    // A recorded rating, hidden rewards or an empty configuration each rule the panel out, however
    // many videos were watched.
    if (OtherData::getInfoToInt("isRating") > 0 || !Global::showAward() || OtherData::Rating_Config.empty())
        return;
    if (AdData::video_cnt >= OtherData::videosBeforeRating())
        openRatingPanel();
}

bool HeadContrl::isWelfareLevel() const
{
    UtilsLog::log(std::to_string(GameData::Level()));
    // Computed in 64 bits, so that adding 1 to the largest int does not overflow.
    const std::int64_t period = std::int64_t{GameConfig::level_number()} + 1;
    // With a level_number of 4 the period is 5, and levels 3, 8 and 13 match. A period of 1 to 3
    // never leaves a remainder of 3, so no level does. The sign is tested first because a
    // remainder by zero is undefined.
    return period > 0 && GameData::Level() % period == kWelfareStep;
}

} // namespace tumblor

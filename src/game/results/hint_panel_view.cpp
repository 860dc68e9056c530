/*
 * Offers three ways to pay for a hint: a rewarded video, diamonds or coins. The two prices come
 * from the game config, once for the labels and again on the tap. A paid route checks the balance,
 * spends, closes the panel and then shows the deduction in the head display, while the video route
 * closes the panel once the ad succeeds.
 */
#include "game/results/hint_panel_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/sound_contrl.hpp"
#include "platform/ad_data.hpp"
#include "platform/andrio.hpp"
#include "state/game_config.hpp"
#include "state/redeem_award.hpp"

namespace tumblor {
namespace {

using namespace engine;

constexpr Vec2 kToastPosition{0, 500};
constexpr int kConfirmationMillis = 1000;

/// Tells the player when the answer is no.
bool canAfford(int price, double balance)
{
    // A balance equal to the price is enough: at a price of 100, 100 passes and 99.5 brings the
    // toast.
    if (balance < price)
        Global::Toast(Word::view("NotEnough"), kToastPosition);
    return balance >= price;
}

} // namespace

void HintPanelView::onCreate()
{
    DiamondNumText = part<Text>("DiamondNumText");
    CoinNumText = part<Text>("CoinNumText");
    onTap(*this, "userClaim", &HintPanelView::userClaim);
    onTap(*this, "userDiamond", &HintPanelView::userDiamond);
    onTap(*this, "userCoin", &HintPanelView::userCoin);
    onTap(*this, "CloseView", &HintPanelView::CloseView);
}

void HintPanelView::showHintPanel()
{
    DiamondNumText->setText(std::to_string(GameConfig::hint_diamond_number()));
    CoinNumText->setText(std::to_string(GameConfig::hint_coin_number()));
    AdData::JUEvent(AdData::JU.at("AD_Btn_Show"), "", entry);
}

void HintPanelView::userClaim()
{
    SoundContrl::playEffect("putup");
    // Success touches the panel and so is tied to this opening; failure only logs and needs no
    // such guard.
    Andrio::openRewardVedioAd(entry, whileOpen([this] { CloseView(); }),
                              [] { UtilsLog::log("HintPanel: the video was not watched"); });
}

void HintPanelView::userDiamond()
{
    SoundContrl::playEffect("putup");
    const int price = GameConfig::hint_diamond_number();
    if (!canAfford(price, RedeemAward::getCurrentDiamond()))
        return;
    RedeemAward::updateDiamondNum(price, RedeemAward::kSpend);
    CloseView();
    // The update takes the price as a positive number marked kSpend, but the tip takes a signed
    // change, so a price of 50 becomes -50.
    Global::HeadCtr->setDiamomdTips(-static_cast<double>(price));
}

void HintPanelView::userCoin()
{
    SoundContrl::playEffect("putup");
    const int price = GameConfig::hint_coin_number();
    if (!canAfford(price, RedeemAward::getCurrentCoin()))
        return;
    RedeemAward::updateCoidNumber(price, RedeemAward::kSpend);
    CloseView();
    Global::HeadCtr->setCoinTips(-static_cast<double>(price), true);
}

void HintSuccessPanelView::showHintSuccessPanel(int /*type*/)
{
    schedule(kConfirmationMillis, [this] { CloseView(); });
}

} // namespace tumblor

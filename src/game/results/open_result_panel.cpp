/*
 * Plays the opening of a chest, draws its rewards and pays them out on the claim. showResultPanel
 * hides the buttons and layouts and starts openChest, which waits 1.2 seconds and then calls
 * ShowPanel. Skin pieces go to the card manager during the draw, while coins and diamonds stay in
 * fields until OnClick_Claim sends them flying. The claim button returns only after the draw, so a
 * tap on it finds the amounts of this chest and not of the one before.
 */
#include "game/results/open_result_panel.hpp"

#include "engine/scene/clip.hpp"
#include "engine/system/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "game/results/bouns_panel.hpp"
#include "game/shell/fly_in/dia_item.hpp"
#include "game/shell/fly_in/in_flight.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/sound_contrl.hpp"
#include "platform/andrio.hpp"
#include "screens/outside_game.hpp"
#include "state/card_manager.hpp"
#include "state/game_config.hpp"
#include "state/redeem_award.hpp"

#include <fmt/core.h>

namespace tumblor {
namespace {

using namespace engine;

constexpr float kOpeningSeconds = 1.2F;

// A chest is never empty.

int drawCoins()
{
    const int coins = roundToInt(RedeemAward::randomCoinNum());
    // A draw of 0.3 rounds to 0 and becomes 1 coin.
    return coins == 0 ? 1 : coins;
}

double drawDiamonds()
{
    const double diamonds = RedeemAward::randomDiamondNum();
    // Amounts above 1 become whole, so 2.6 gives 3. Smaller ones keep their decimals, because
    // rounding would turn 0.3 into nothing.
    if (diamonds > 1)
        return roundHalfEven(diamonds);
    return diamonds == 0 ? 1 : diamonds;
}

} // namespace

void OpenResultPanel::onCreate()
{
    claimButton_ = part("main/btnClaim");
    chest_ = part<ClipPlayer>("main/OpenBox");
    twoRewards_ = part("main/Two3");
    threeRewards_ = part("main/Three");
    skin_ = part("main/Three/cardImage");
    tag_ = part("main/tag");
    onTap(*this, "main/btnClaim", &OpenResultPanel::OnClick_Claim);
}

void OpenResultPanel::showResultPanel(int num)
{
    opneNumber = num;
    SoundContrl::playEffect("openBox");
    Andrio::setVibrator(60, 1);
    claimButton_->hide();
    twoRewards_->hide();
    threeRewards_->hide();
    tag_->hide();
    run(openChest());
}

Routine OpenResultPanel::openChest()
{
    chest_->setToSetupPose();
    // The previous opening left the scale at 0, and without this the next chest would stay frozen.
    chest_->timeScale = 1;
    chest_->play("baoxiang");
    co_await seconds(kOpeningSeconds);
    chest_->timeScale = 0;
    ShowPanel();
}

void OpenResultPanel::ShowPanel()
{
    coin = drawCoins();
    diamond = drawDiamonds();
    // The pieces are drawn and stored only while rewards are shown, because && stops before the
    // call otherwise.
    awardsNumber = Global::showAward() && grantSkinPieces() ? 3 : 2;
    UtilsLog::log(fmt::format("OpenResultPanel: {} coins", coin));
    UtilsLog::log(fmt::format("OpenResultPanel: {} diamonds", generalText(diamond)));

    const bool withSkin = awardsNumber == 3;
    const Object& layout = withSkin ? *threeRewards_ : *twoRewards_;
    layout.part<Text>("goldBg/numBg/goldNum").setText(fmt::format("+{}", coin));
    layout.part<Text>("diamondBg/numBg/diamondNum").setText("+" + generalText(diamond));
    twoRewards_->setActive(!withSkin);
    threeRewards_->setActive(withSkin);
    if (withSkin)
        skin_->require<ClipPlayer>().play("ThreeAnimation01");

    claimButton_->show();
    BounsPanel::showMultipleTag(*tag_);
    BounsPanel::instance->hiddenBox();
}

bool OpenResultPanel::grantSkinPieces()
{
    const CardInfo* skin = SpawnSkin();
    // The fraction is cut off, so a draw of 0.9 gives no pieces and the panel falls back to two
    // rewards. A missing skin counts as 0 too, which is why skin is not null past the check below.
    const int pieces =
        skin ? roundToInt(std::trunc(RedeemAward::randomSkinsNum(static_cast<float>(skin->number)))) : 0;
    if (pieces <= 0)
        return false;
    CardManager::Instance().AddNumberOfCards(skin->id, pieces);
    skin_->part<Text>("NumberImage/Text").setText(fmt::format("+{}", pieces));
    skin_->require<Image>().sprite = skin->sprite;
    return true;
}

const CardInfo* OpenResultPanel::SpawnSkin()
{
    const auto skins = CardManager::Instance().GetSpritesOfNumber(chosenGame());

    float total = 0;
    for (const CardInfo* skin : skins)
        total += skin->weight();
    // With weights of 30, 50 and 20, a draw of 45.7 is cut to 45; the running sums are 30 and then
    // 80, so the second skin is taken.
    const float drawn = std::trunc(random::between(0, total));

    float reached = 0;
    for (const CardInfo* skin : skins) {
        reached += skin->weight();
        if (reached >= drawn)
            return skin;
    }
    return nullptr;
}

void OpenResultPanel::OnClick_Claim()
{
    CloseView();
    // The claim of chest 4 ends the round: the chest panel closes and the next level starts before
    // the rewards are launched.
    if (opneNumber >= BounsPanel::kChests) {
        BounsPanel::instance->hideBounsPanel();
        GamesController::Instance->nextLevel();
    }

    if (diamond > 0) {
        InFlight::claim(DiaItem::kDiamond, diamond);
        Global::HeadCtr->createPPDia(GameConfig::fly_number(), diamond, entry);
    }
    if (coin > 0) {
        InFlight::claim(DiaItem::kCoin, coin);
        Global::HeadCtr->createDia(GameConfig::fly_number(), coin, entry);
    }
}

} // namespace tumblor

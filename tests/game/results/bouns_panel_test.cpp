/*
 * Opens the chests of the bonus panel through the same taps a player makes and checks what they
 * show, pay and store. A round runs from winBonusLevel() through openFreeChest() and claim() for
 * each chest, and ends with the continue button or the fourth chest. Payouts are random in play,
 * so tests fix the draws before a chest is opened. Chests beyond the free ones need a video, which
 * a test can finish, abandon or hold back.
 */
#include "game/results/bouns_panel.hpp"

#include "game/results/open_result_panel.hpp"
#include "state/card_manager.hpp"
#include "support/rounds.hpp"

#include <fmt/core.h>

namespace tumblor::test {
namespace {

class BonusChests : public Rounds {
protected:
    void winBonusLevel()
    {
        head().OpenGameBounsPanel();
        game().step(0.25);
    }

    static std::string chest(int index, std::string_view part = "box_close")
    {
        return fmt::format("Bouns/chest[{}]/{}", index, part);
    }

    /// A letter for each look of each chest: free, video or open.
    std::string looks()
    {
        // A chest adds a letter for each of its parts that is visible, so one that shows two looks
        // or none changes the length. "ffof" means that only chest 2 is open.
        std::string letters;
        for (int index = 0; index < 4; ++index)
            for (const auto& [part, letter] :
                 {std::pair{"OpenImage", 'f'}, {"adOpenBg", 'v'}, {"box_open", 'o'}})
                if (game().isVisible(chest(index, part)))
                    letters += letter;
        return letters;
    }

    void openFreeChest(int index)
    {
        hammer(chest(index));
        game().until("btnClaim");
    }

    void claim()
    {
        hammer("btnClaim");
        letRewardsLand();
    }

    void showRewards()
    {
        sdk().setRewardSwitch(true);
        game().frame();
    }
};

TEST_F(BonusChests, ChestsCostAVideoOnceTheFreeOnesAreOpenAndTheNextRoundStartsAfresh)
{
    configure(R"({"box_free_number": 2})");
    winBonusLevel();
    EXPECT_FALSE(game().isVisible("ContinueButton"));
    openFreeChest(2);
    claim();
    EXPECT_EQ(looks(), "ffof");
    openFreeChest(0);
    claim();
    // With both free openings used, the two closed chests change from free to video. All four look
    // free until then, because the player may choose which ones to open.
    EXPECT_EQ(looks(), "ovov");
    EXPECT_EQ(adWeight(), 300);

    game().tap(chest(1));
    abandonVideo();
    // An abandoned video opens nothing and leaves the chest on offer.
    EXPECT_EQ(looks(), "ovov");
    EXPECT_FALSE(game().isVisible("OpenResultPanel"));

    hammer("ContinueButton");
    game().step(0.5);
    EXPECT_EQ(GameData::Level(), 1);
    winBonusLevel();
    EXPECT_EQ(looks(), "ffff");
    EXPECT_FALSE(game().isVisible("ContinueButton"));
}

TEST_F(BonusChests, EachChestPaysWhatItShowsAndTheFourthEndsTheRound)
{
    struct Row {
        double coinDraw;
        double diamondDraw;
        int coins;
        const char* diamonds;
    };
    // Coins are whole and at least 1: 0.3 pays 1, 2.5 pays 2 and 1650.6 pays 1651. A draw of 0.5
    // diamonds is paid as it is, 0 still pays 1, and 63.7 pays 64.
    const Row rows[] = {
        {0.3, 0.5, 1, "+0.5"}, {2.5, 2.5, 2, "+2"}, {1650.6, 0, 1651, "+1"}, {7, 63.7, 7, "+64"}};
    configure(R"({"box_free_number": 4, "fly_number": 0})");
    winBonusLevel();
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(index);
        // The level is still 0 before each chest, so it is the fourth claim that ends the round,
        // without a tap on the continue button.
        ASSERT_EQ(GameData::Level(), 0);
        RedeemAward::CoinPay = paying(row.coinDraw);
        drawDiamonds(row.diamondDraw);
        const std::pair before{coins(), diamonds()};
        openFreeChest(index++);
        EXPECT_FALSE(game().isVisible("OpenResultPanel/Three"));
        EXPECT_EQ(game().text("Two3/goldNum"), fmt::format("+{}", row.coins));
        EXPECT_EQ(game().text("Two3/diamondNum"), row.diamonds);
        claim();
        EXPECT_EQ(coins() - before.first, row.coins);
        // The text on show is also the expected amount; std::stod reads "+0.5" as 0.5.
        EXPECT_EQ(diamonds() - before.second, std::stod(row.diamonds));
    }
    EXPECT_FALSE(game().isVisible("BounsPanel"));
    EXPECT_EQ(GameData::Level(), 1);
}

TEST_F(BonusChests, WithRewardsShownAChestStoresSkinPiecesBeforeTheClaim)
{
    showRewards();
    configure(R"({"box_free_number": 2})");
    RedeemAward::JigsawPay = paying(3.9);
    winBonusLevel();
    openFreeChest(0);
    EXPECT_EQ(GameData::getInfoToInt("gameType"), 102);
    EXPECT_EQ(game().text("Three/cardImage/Text"), "+3");
    // Checked before claim(), so the pieces are stored by then. Of a draw of 3.9, three whole
    // pieces go to the skin in the picture and none to the others.
    for (const CardInfo& skin : CardManager::Instance().GetAllCard())
        EXPECT_EQ(skin.number, skin.sprite.name() == game().sprite("Three/cardImage") ? 3 : 0);
    claim();

    // 0.2 comes to no whole piece, so the panel falls back to the view with two rewards.
    RedeemAward::JigsawPay = paying(0.2);
    openFreeChest(1);
    EXPECT_TRUE(game().isVisible("Two3"));
    EXPECT_FALSE(game().isVisible("OpenResultPanel/Three"));
}

TEST_F(BonusChests, NearlyCompleteSkinsAreDrawnLessOften)
{
    GameData::setInfoToInt("gameType", 103);
    const auto skins = CardManager::Instance().GetSpritesOfNumber(103);
    CardManager::Instance().AddNumberOfCards(skins.at(1)->id, 97);
    CardManager::Instance().AddNumberOfCards(skins.at(2)->id, 87);
    // Draws are counted by address, so SpawnSkin() has to return the same objects as the list
    // above.
    std::map<const CardInfo*, int> draws;
    for (int draw = 0; draw < 2040; ++draw)
        ++draws[OpenResultPanel::SpawnSkin()];
    EXPECT_EQ(draws[skins[1]], 0);
    // The numbers fit a weight of 97 less the pieces held. For four skins that is 97, 0, 10 and
    // 97, together 204, so 2040 draws give about 100 for the third and 970 for the fourth.
    EXPECT_NEAR(draws[skins[2]], 100, 40);
    EXPECT_NEAR(draws[skins[3]], 970, 90);

    // No skin belongs to this number, so there is nothing to draw from.
    GameData::setInfoToInt("gameType", 999);
    EXPECT_EQ(OpenResultPanel::SpawnSkin(), nullptr);
}

TEST_F(BonusChests, TheMultiplierTagIsOnlyForShow)
{
    configure(R"({"isBounsShowTag": true})");
    drawDiamonds(7);
    winBonusLevel();
    EXPECT_EQ(game().text("BounsPanel/text"), "Open the box to get 5x bonus");
    openFreeChest(0);
    EXPECT_TRUE(game().isVisible("OpenResultPanel/tag"));
    EXPECT_EQ(game().text("OpenResultPanel/tag/Text"), "x5");
    claim();
    EXPECT_FALSE(game().isVisible(chest(0, "tag")));
    EXPECT_TRUE(game().isVisible(chest(1, "tag")));
    // The tag says x5, but the 7 diamonds drawn are paid once and not as 35.
    EXPECT_EQ(diamonds(), 7);
}

TEST_F(BonusChests, AVideoThatArrivesAfterTheRoundOpensNoChest)
{
    configure(R"({"box_free_number": 0})");
    sdk().videoReady = false;
    winBonusLevel();
    game().tap(chest(0));
    // The video is still being waited for. With the loading screen closed the player can leave the
    // round first, and the late video must then find no chest to open.
    Global::closeLoading();
    game().until("ContinueButton");
    game().tap("ContinueButton");
    sdk().videoReady = true;
    game().until("PlaceholderAd");
    watchVideo();
    EXPECT_FALSE(game().isVisible("OpenResultPanel"));
}

} // namespace
} // namespace tumblor::test

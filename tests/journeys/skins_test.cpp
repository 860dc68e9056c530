/*
 * Checks the panel of skin cards: the name, piece count and bar on a card, and the header with the
 * balances, the player's name and the choice of game. arrive() first stores a game and some pieces
 * in an earlier run, then starts again and waits for the button that the tests tap. Closing and
 * reopening the panel shows what was kept or replaced.
 */
#include "engine/ui/image.hpp"
#include "state/card_manager.hpp"
#include "state/game_data.hpp"
#include "state/redeem_award.hpp"
#include "support/journey.hpp"
#include "support/saved_state.hpp"

namespace tumblor::test {
namespace {

class Skins : public Journey {
protected:
    /// As a player who has chosen the first game and put the Player ID off.
    void arrive()
    {
        earlierRun([&] {
            start(R"({"sdk": {"rewardSwitch": false}})");
            GameData::setInfoToInt("gameType", 101);
            LocalData::saveDataToServer();
            CardManager::Instance().AddNumberOfCards(1010001, 3);
            CardManager::Instance().AddNumberOfCards(1010002, 150);
            awaitReplies();
        });
        start().until("PlayScreen/SkinsPanel");
    }
};

TEST_F(Skins, EachCardShowsThePiecesCollected)
{
    // The text gives the true count while the bar stays within bounds: 3/100 shows 0.075 where the
    // ratio is 0.03, and 150/100 stops at 1.
    const struct {
        std::string card;
        const char* name;
        const char* count;
        float fill;
    } cards[] = {
        {"CardItem[0]", "Wickett", "0/100", 0},
        {"CardItem[1]", "Cinderpaw", "3/100", 0.075F},
        {"CardItem[2]", "Pricklet", "150/100", 1},
    };
    arrive();
    tap("PlayScreen/SkinsPanel");
    for (const auto& each : cards) {
        EXPECT_EQ(game().text(each.card + "/NameBackgroundImage/Text"), each.name);
        EXPECT_EQ(game().text(each.card + "/ProgressText"), each.count);
        EXPECT_EQ(game().find(each.card + "/ProgressImage").require<engine::Image>().fill, each.fill);
    }
    game().tap("CardItem[2]/bg");
    EXPECT_EQ(game().text("toastPanel/msg"), "Not enough to redeem") << "however many pieces it has";

    tap("CloseButton");
    // A game type of 0 is replaced on opening: the panel stores 102 and shows that game's cards.
    GameData::setInfoToInt("gameType", 0);
    tap("PlayScreen/SkinsPanel");
    EXPECT_EQ(savedState()["GameData"]["gameType"], 102);
    EXPECT_EQ(game().find("SkinsPanel/Content").children().size(), 4);
    EXPECT_EQ(game().sprite("CardImage"), "102_Loftie");
}

TEST_F(Skins, ThePlayerIdAndTheGameAreChangedFromItsHeader)
{
    arrive();
    RedeemAward::updateCoidNumber(1234, RedeemAward::kAdd);
    RedeemAward::updateDiamondNum(7.5, RedeemAward::kAdd);
    tap("PlayScreen/SkinsPanel");
    EXPECT_EQ(game().text("SkinsPanel/txtGold"), "1234");
    EXPECT_EQ(game().text("SkinsPanel/txtDiamond"), "7.5");
    tap("TipsButton");
    tap("CashRulePanel/CloseView");

    tap("btnEnterPlayerID");
    game().type("Zoë 7");
    tap("m_BtnSubmit");
    EXPECT_EQ(game().text("NameText"), "Zoë 7");

    tap("ReselectButton");
    // Toggles count from 0 and the first game is 101, so Toggle[5] is game 106, which the artwork
    // names then carry.
    tap("scrollContent/Toggle[5]");
    tap("m_BtnConfirm");
    EXPECT_EQ(game().sprite("SkinsPanel/main"), "106_bg");
    EXPECT_EQ(game().sprite("imgHead"), "head_106");
    EXPECT_EQ(game().sprite("CardImage"), "106_Divebell");

    tap("CloseButton");
    tap("PlayScreen/SkinsPanel");
    // Once a name is entered, the button to change it takes the place of the one to enter it.
    EXPECT_TRUE(game().isVisible("ModifyButton"));
    EXPECT_FALSE(game().isVisible("btnEnterPlayerID"));
}

} // namespace
} // namespace tumblor::test

/*
 * Covers the choice of a game, the entry of a player id, and the guide that leads a new player to
 * the offers. Choice and entry write to GameData, from which the list, the skins and later orders
 * take their values. The guide tests share a fixture that starts with the guide on screen; they
 * vary when and whether a list arrives, and check that the player is never left without either an
 * offer to tap or a way out.
 */
#include "engine/ui/input.hpp"
#include "foundation/global.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "server/offers.hpp"
#include "state/card_data.hpp"
#include "support/redeeming.hpp"

namespace tumblor::test {
namespace {

using GameChoice = Redeeming;

TEST_F(GameChoice, ReselectingRemembersACancelledPickAndRebuildsTheListOnceConfirmed)
{
    startWith(0);
    tapAndSettle("ApplyPanel");
    tapAndSettle("CallOpenGameSelect");
    // With the full set of tiles, tile n stands for game 101 + n: the stored 103 is tile 2, and
    // the pick below, tile 3, is 104.
    EXPECT_TRUE(game().isVisible("scrollContent/Toggle[2]/Checkmark"));
    EXPECT_FALSE(game().isVisible("txtHint"));
    game().tap("scrollContent/Toggle[3]");
    EXPECT_FALSE(game().isVisible("scrollContent/Toggle[2]/Checkmark"));
    EXPECT_TRUE(game().isVisible("txtHint"));
    tapAndSettle("m_BtnCancel");
    // Cancelling leaves the stored game alone, but the pick itself is remembered: the next opening
    // confirms 104 without another tap on a tile.
    EXPECT_EQ(GameData::getInfoToInt("gameType"), 103);

    tapAndSettle("CallOpenGameSelect");
    game().tap("m_BtnConfirm");
    EXPECT_EQ(GameData::getInfoToInt("gameType"), 104);
    EXPECT_EQ(game().sprite("imgHeadBg"), "game_head_104");
    EXPECT_EQ(game().sprite("CashListPanel/SmallCard/imgGift"), "gift_big_104");
}

TEST_F(GameChoice, OffersTheListedGamesOrAllWhenThereAreNone)
{
    startWith(0);
    // Opens the choice with the given list, reads the names on show, and cancels so that the next
    // call starts from a closed view.
    const auto offeredBy = [this](const char* list) {
        Global::HeadCtr->OpenUserSelectGame(false, "other", parseJson(list));
        std::vector<std::string> names;
        for (const auto* label : game().find("scrollContent").getAll<engine::Text>())
            if (label->object().isVisible())
                names.push_back(label->text());
        tapAndSettle("m_BtnCancel");
        return names;
    };
    EXPECT_EQ(offeredBy("null").size(), 6);
    EXPECT_EQ(offeredBy("[]").size(), 6);
    // Seven ids still give six tiles, the same number as no list or an empty one.
    EXPECT_EQ(offeredBy("[101, 102, 103, 104, 105, 106, 107]").size(), 6);
    // An id may come as a number or as text. 107 gets a tile here, but with no name on it.
    EXPECT_THAT(offeredBy(R"([101, "102", 107])"), testing::ElementsAre("Free Fire", "Roblox", ""));
}

TEST_F(GameChoice, ATileStandsForTheGameThatItShows)
{
    startWith(0);
    // In this short list tile 1 is game 106, not 102, so the choice must go by the tile's game and
    // not by its position.
    Global::HeadCtr->OpenUserSelectGame(false, "other", parseJson("[103, 106]"));
    EXPECT_TRUE(game().isVisible("scrollContent/Toggle[0]/Checkmark"));
    game().tap("scrollContent/Toggle[1]");
    game().tap("m_BtnConfirm");
    EXPECT_EQ(GameData::getInfoToInt("gameType"), 106);
}

TEST_F(GameChoice, APlayerIdIsTakenAsTypedHoweverLongAndSubmittedByTheEnterKey)
{
    startWith(500);
    tapAndSettle("ApplyPanel");
    tapAndSettle("btnModify");
    const std::string typed = " " + std::string(192, 'a') + "玩家 and b";
    game().type(typed);
    // Backspace removes the final "b" and Enter submits. What remains starts and ends with a
    // space, and neither may be trimmed.
    engine::input::pressKey('\b');
    engine::input::pressKey('\r');
    // The removed letter is a single byte, so cutting one byte leaves the two Chinese characters
    // whole.
    const std::string entered = typed.substr(0, typed.size() - 1);
    EXPECT_EQ(GameData::getInfoToText("userName"), entered);
    // The id reaches the server with the saved data, which needs the pending requests to finish
    // first.
    settle();
    EXPECT_THAT(server().preferences(OtherData::getUid())["LocalData"], testing::HasSubstr(entered));

    tapAndSettle(kFor500Diamonds);
    tapAndSettle("redeemGame");
    ASSERT_EQ(orders().size(), 1);
    EXPECT_EQ(orders()[0].playerId, entered);
}

TEST_F(GameChoice, AnEntryAndAChoiceMadeFromTheSkinsGoBackToTheSkins)
{
    startWith(0);
    GameData::setInfoToBool("isGuide", true);
    tapAndSettle("PlayScreen/SkinsPanel");
    tapAndSettle("ModifyButton");
    game().type("Grace");
    tapAndSettle("m_BtnSubmit");
    EXPECT_EQ(game().text("NameText"), "Grace");
    // An entry begun at the skins must not lead on to this page.
    EXPECT_FALSE(game().isVisible("page1"));

    tapAndSettle("ReselectButton");
    game().tap("scrollContent/Toggle[5]");
    tapAndSettle("m_BtnConfirm");
    EXPECT_EQ(game().sprite("imgHead"), "head_106");
}

// Starts each test inside the guide, with the flag set before the guide is shown.
class Guides : public Redeeming {
protected:
    void SetUp() override
    {
        startWith(0);
        GameData::setInfoToBool("isGuide", true);
        Global::GameCtr->showGuide();
    }

    // Leaves by the back button and checks that this ends the guide for good by clearing
    // `isGuide`. It waits for the button, since on a dead link it need not be there at once.
    void expectAWayOut()
    {
        game().until("backBtn");
        game().tap("backBtn");
        game().step(0.3);
        game().tap("CloseLastView");
        EXPECT_FALSE(GameData::getInfoToBool("isGuide"));
    }
};

TEST_F(Guides, LetThePlayerGoWhenTheLinkIsDead)
{
    cutLink();
    game().tap("OpenTaskList");
    expectAWayOut();
}

TEST_F(Guides, PointAtTheOffersWheneverTheyCome)
{
    cutLink();
    game().tap("OpenTaskList");
    game().step(0.5);
    EXPECT_TRUE(game().isVisible("backBtn")) << "no list can come without a link";

    server().start();
    game().until("guide/SmallCard");
    EXPECT_TRUE(game().isVisible("tipImage"));
    EXPECT_FALSE(game().isVisible("backBtn"));
    // A list without offers leaves nothing to point at, so the way out returns. The next list has
    // one offer, which brings the guide's card back and hides the button again.
    receiveList(Value::array());
    EXPECT_TRUE(game().isVisible("backBtn"));
    receiveList(Value::array(), Value::array({server::offersOf(103)[0].record()}));
    EXPECT_TRUE(game().isVisible("guide/SmallCard"));
    EXPECT_FALSE(game().isVisible("backBtn"));

    // After this tap the guide has reached its goal, so a further list with an offer must not
    // bring the card back.
    game().tap("guide/SmallCard");
    receiveList(Value::array(), Value::array({server::offersOf(103)[1].record()}));
    EXPECT_TRUE(game().isVisible("backBtn")) << "the player has done what the guide asked";
    expectAWayOut();
}

TEST_F(Guides, LetThePlayerGoWhenTheListIsRefused)
{
    // A refusal is an answer too: the way out must appear although no list came.
    server().refuseRequests("Closed today");
    tapAndSettle("OpenTaskList");
    EXPECT_TRUE(game().isVisible("backBtn"));
    expectAWayOut();
}

TEST_F(Guides, LetThePlayerGoWhenRewardsAreHiddenMeanwhile)
{
    // Rewards are switched off after the guide has begun, so the list never opens. The guide must
    // not go on waiting for it, and the play screen has to take taps again.
    CardData::isQXJ_OPEN = false;
    tapAndSettle("OpenTaskList");
    EXPECT_FALSE(game().isVisible("CashListPanel"));
    EXPECT_NO_THROW(game().tap("PlayScreen/ShopPanel"));
}

} // namespace
} // namespace tumblor::test

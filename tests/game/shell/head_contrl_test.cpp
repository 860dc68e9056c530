/*
 * Checks the display at the head of the screen in a running game: its counters and tips, flying
 * rewards, reward buttons, the rating prompt and the game list. Tests start the game through the
 * journey fixture and usually wait for the server's replies, so that a late reply can't open a
 * panel in the middle of a check. They then change balances, switches or stored values and read
 * what the screen shows after a given time. Panels count as opened when their names appear in the
 * panel manager's shared list.
 */
#include "engine/system/audio.hpp"
#include "foundation/events/event_id.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/global.hpp"
#include "game/ball/game_controller.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/panel_manager.hpp"
#include "platform/ad_data.hpp"
#include "server/local_server.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"
#include "support/journey.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class HeadUpDisplay : public Journey {
protected:
    /// On the start menu, with no panel in the way.
    void startWithoutRewards()
    {
        start(R"({"sdk": {"rewardSwitch": false}})");
        awaitReplies();
    }

    void switchRewards(bool open)
    {
        game().app().plugins().sdk.setRewardSwitch(open);
        // The buttons are read after a frame has run, which gives the game a chance to take up the
        // switch.
        game().frame();
    }

    static HeadContrl& head() { return *Global::HeadCtr; }
};

TEST_F(HeadUpDisplay, TheCountersCountAndEndOnTheExactBalance)
{
    startWithoutRewards();
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold; a counter that ended
    // on a float would show 16777216.
    RedeemAward::updateCoidNumber(16'777'217, RedeemAward::kAdd);
    RedeemAward::updateDiamondNum(12, RedeemAward::kAdd);
    game().step(0.2);
    // Still on its way from 0 to 12 at 0.2 s, so a single digit shows; by 0.5 s the count is over.
    EXPECT_THAT(game().text("diamondNum"), testing::MatchesRegex("[1-9]"));
    game().step(0.3);
    EXPECT_EQ(game().text("coinNum"), "16777217");

    RedeemAward::updateDiamondNum(20'000'000.5, RedeemAward::kAdd);
    game().step(0.5);
    EXPECT_EQ(game().text("diamondNum"), "20000012.5");
}

TEST_F(HeadUpDisplay, ATipIsSignedAndTheEarlierOneStillEndsOnTime)
{
    startWithoutRewards();
    head().setCoinTips(-2000, false);
    EXPECT_EQ(game().text("CreditNode/tips"), "-2000");
    EXPECT_FALSE(game().isVisible("CreditNodeBao"));
    // The first tip started at 0 s and the second at 1.5 s. At 1.9 s the label is still there, at
    // 2.1 s the first tip's two seconds have hidden it, and at 3.6 s the second one's time has
    // passed without bringing it back.
    game().step(1.5);
    head().setCoinTips(0, true);
    EXPECT_EQ(game().text("CreditNode/tips"), "+0");
    EXPECT_TRUE(game().isVisible("CreditNodeBao"));
    game().step(0.4);
    EXPECT_TRUE(game().isVisible("CreditNode/tips"));
    game().step(0.2);
    EXPECT_FALSE(game().isVisible("CreditNode/tips")) << "the first tip's time is up";
    game().step(1.5);
    EXPECT_FALSE(game().isVisible("CreditNode/tips"));
}

TEST_F(HeadUpDisplay, ABatchCreditsItsAmountOnceWhenTheLastItemLands)
{
    startWithoutRewards();
    int chimes = 0;
    audio::onPlay.add(
        [&](std::string_view clip, float, float) { chimes += clip == "Music/diamond" ? 1 : 0; });
    head().createPPDia(50, 7.25, "win");
    // A batch of no items still has to credit its 120 coins, though nothing flies.
    head().createDia(0, 120, "box");
    game().step(2.05);
    // 49 of the 50 items have landed and the balance is still 0, so the credit hangs on the last
    // one. That item must already be close to the icon.
    EXPECT_EQ(chimes, 49);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 0);
    const Vec3 gap =
        game().find("animationBase/DiaItem").worldPosition() - game().find("DiamonNode/icon").worldPosition();
    EXPECT_LT(std::hypot(gap.x, gap.y), 150);

    game().step(1);
    EXPECT_EQ(game().text("diamondNum"), "7.25");
    EXPECT_EQ(game().text("DiamonNode/tips"), "+7.25");
    EXPECT_EQ(game().text("coinNum"), "120");
    EXPECT_THAT(head().animationBase->children(), IsEmpty());
}

TEST_F(HeadUpDisplay, TheRewardButtonsFollowTheRemoteSwitchAlsoInMidLevel)
{
    const auto buttons = [&] {
        return int{game().isVisible("ApplyPanel")} + int{game().isVisible("SkinsPanel")};
    };
    startWithoutRewards();
    EXPECT_EQ(buttons(), 0);
    // With rewards off, direct requests for the two panels must be ignored too, not just their
    // buttons hidden.
    head().openCashListPanel();
    head().openSkinsListPanel();
    EXPECT_THAT(PanelManager::panelNames, IsEmpty());

    switchRewards(true);
    EXPECT_EQ(buttons(), 2);
    switchRewards(false);
    EXPECT_EQ(buttons(), 0);

    game().play(1);
    EXPECT_FALSE(game().isVisible("ShopPanel"));
    switchRewards(true);
    EXPECT_EQ(buttons(), 2) << "without the rest of the menu";
    EXPECT_FALSE(game().isVisible("ShopPanel"));
    switchRewards(false);
    EXPECT_EQ(buttons(), 0);
    switchRewards(true);
    GameController::Instance->ReplayLevelButton();
    EXPECT_EQ(buttons(), 2);
}

TEST_F(HeadUpDisplay, ALevelLoadAsksForARatingOnlyWhenItIsDue)
{
    // The first number of the schedule applies before a refusal and the second after refusals, so
    // seven refusals still mean 40 videos. A 0 or a negative entry does not count as already
    // reached: with [0, 40], 14 videos do not ask, and with [15, -2] one refusal still asks at 15.
    struct Case {
        bool rewards;
        int rated;
        int refusals;
        const char* schedule;
        int videos;
        bool asks;
    };
    // clang-format off
    const Case cases[] = {
        {true,  0, 0, "[15, 40]", 14,  false},
        {true,  0, 0, "[15, 40]", 15,  true},
        {true,  0, 7, "[15, 40]", 39,  false},
        {true,  0, 7, "[15, 40]", 40,  true},
        {true,  0, 0, "[0, 40]",  14,  false},
        {true,  0, 1, "[15, -2]", 15,  true},
        {true,  1, 0, "[15, 40]", 999, false},
        {false, 0, 0, "[15, 40]", 999, false},
        {true,  0, 0, "[]",       999, false},
    };
    // clang-format on
    startWithoutRewards();
    for (const Case& row : cases) {
        switchRewards(row.rewards);
        OtherData::setInfoToInt("isRating", row.rated);
        OtherData::setInfoToInt("rating_interval", row.refusals);
        OtherData::Rating_Config = parseJson(row.schedule);
        AdData::video_cnt = row.videos;
        // Empties the list of open panels, or the prompt from an earlier row would be counted in
        // this one.
        PanelManager::panelNames.clear();
        GameData::setInfoToInt("currentLevel", 0);
        GamesController::Instance->nextLevel();
        // The row is bound by reference, so its address minus the start of the table gives its
        // index for the message.
        EXPECT_EQ(std::ranges::count(PanelManager::panelNames, "Rating") == 1, row.asks)
            << "row " << &row - cases;
    }
}

TEST_F(HeadUpDisplay, ADebugLevelShowsAtOnceAndLoadsLater)
{
    startWithoutRewards();
    GameData::setInfoToInt("currentLevel", 41);
    notify(EventID::GM_LEVEL);
    // The stored level counts from 0 and the label from 1, so 41 shows as 42, while the level in
    // play is still index 0.
    EXPECT_EQ(game().text("Text_NextLevelIndex"), "42");
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0);
}

using GameList = HeadUpDisplay;

TEST_F(GameList, OpensTheFirstChoiceForANewPlayer)
{
    start();
    awaitReplies();
    EXPECT_THAT(PanelManager::panelNames, ElementsAre("SelectGamePanel"));
}

TEST_F(GameList, IsIgnoredOnceAMenuButtonHasBeenTapped)
{
    // The tap has to come before the replies are awaited, since the point is a list that arrives
    // after the player has chosen.
    start().tap("ShopPanel");
    awaitReplies();
    EXPECT_THAT(PanelManager::panelNames, ElementsAre("ShopPanel"));
}

TEST_F(GameList, ARefusalIsAToastAndOpensNothing)
{
    // Requests are refused straight after the launch, and the text given to the server is what the
    // toast shows.
    launch().app().localServer()->refuseRequests("closed today");
    game().until("Toast");
    EXPECT_EQ(game().text("Toast/msg"), "closed today");
    EXPECT_THAT(PanelManager::panelNames, IsEmpty());
}

} // namespace
} // namespace tumblor::test

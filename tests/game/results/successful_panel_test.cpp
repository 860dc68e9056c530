/*
 * Checks the panel that follows a won level: what it offers, what a claim pays and when the level
 * moves on. Tests open it through the head display, with the stored count of free claims deciding
 * between the free button and the video offer. A drawn amount is set first, and the payouts derive
 * from it: a fifth is the base reward, and the pointer's zone multiplies that base by 10, 15 or
 * 20. The later tests cover settings, videos that come late or not at all, and a lost connection.
 */
#include "game/results/successful_panel.hpp"

#include "engine/system/preferences.hpp"
#include "engine/ui/image.hpp"
#include "net/net_work_socket.hpp"
#include "server/local_server.hpp"
#include "support/rounds.hpp"

namespace tumblor::test {
namespace {

class LevelWin : public Rounds {
protected:
    void win(double seconds = 0.25, bool withProgress = true)
    {
        head().OpenGameSuccessView(withProgress);
        game().step(seconds);
    }

    // A stored count of 3 means that the free claims are used up, so the panel offers the video
    // instead of the free button.
    void winWithVideoOffer(double seconds = 0.25, bool withProgress = true)
    {
        engine::preferences::setInt("isNoAdNum", 3);
        win(seconds, withProgress);
    }

    std::vector<std::string> buttons()
    {
        std::vector<std::string> shown;
        // The names are tried in a fixed order, so callers can compare the result as an ordered
        // list.
        for (const std::string name : {"btnNoShow", "btnVideo", "btnGet", "btnNo"})
            if (game().isVisible("SuccessfulPanel/" + name))
                shown.push_back(name);
        return shown;
    }

    float pointer() { return game().find("PointerImage").position.x; }
};

using testing::ElementsAre;

TEST_F(LevelWin, TheThirdFreeClaimPaysOnceHoweverOftenItIsTappedAndIsTheLast)
{
    engine::preferences::setInt("isNoAdNum", 2);
    drawDiamonds(60);
    win(3.2);
    EXPECT_THAT(buttons(), ElementsAre("btnNoShow"));
    // A draw of 60 gives a base of 12, and the middle zone multiplies it by 20: 12 * 20 = 240.
    EXPECT_EQ(game().text("btnNoShow/number"), "240");

    hammer("btnNoShow");
    EXPECT_EQ(game().text("GetSuccessPanel/DiamondNumText"), "240");
    letRewardsLand();
    EXPECT_EQ(diamonds(), 240);
    EXPECT_EQ(GameData::Level(), 1);
    // A free claim leaves the ad weight at 0, unlike the claims of the base reward further down,
    // which add 100.
    EXPECT_EQ(adWeight(), 0);

    // The base button comes about two seconds after the video button: absent at 1.9 s, present at
    // 2.1 s.
    win(1.9);
    EXPECT_THAT(buttons(), ElementsAre("btnVideo"));
    game().step(0.2);
    EXPECT_THAT(buttons(), ElementsAre("btnVideo", "btnGet"));
}

TEST_F(LevelWin, ASmallBaseAmountKeepsTwoDecimalsAndALargerOneIsWhole)
{
    win();
    // Labels show a fifth of the draw. 1.75 gives 0.35 and 4 gives 0.8, while 12 gives 2.4, shown
    // as 2. Exact halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    for (const auto& [draw, label] : std::vector<std::pair<double, std::string>>{
             {1.75, "Get 0.35"}, {4, "Get 0.8"}, {12, "Get 2"}, {12.5, "Get 2"}, {17.5, "Get 4"}}) {
        drawDiamonds(draw);
        SuccessfulPanel::instance->SetPanelState(true);
        EXPECT_EQ(game().text("btnGet/Text"), label) << draw;
    }
}

TEST_F(LevelWin, ThePointerLightsTheZoneThatItPaysAndTheZonesAwayFromItKeepTheirLook)
{
    const std::vector<std::string> zones{"minLeftImage", "midLeftImage", "MaxImage", "midRightImage",
                                         "minRightImage"};
    struct Row {
        float x;
        std::vector<std::string> lit; ///< after all the rows before
    };
    win();
    // The rows build on each other, so their order matters. Lighting a zone clears its direct
    // neighbours: at 0 the far right stays lit from the row before, and 111 then clears both it
    // and the middle. The last row shows that the far right also clears the far left, lit at -400.
    // The limits belong to the inner zone: 110 is still middle and 280 still mid.
    for (const Row& row : std::vector<Row>{{200, {"midRightImage"}},
                                           {400, {"minRightImage"}},
                                           {0, {"MaxImage", "minRightImage"}},
                                           {110, {"MaxImage", "minRightImage"}},
                                           {111, {"midRightImage"}},
                                           {280, {"midRightImage"}},
                                           {-110, {"MaxImage"}},
                                           {-281, {"minLeftImage", "MaxImage"}},
                                           {-280, {"midLeftImage"}},
                                           {-400, {"minLeftImage"}},
                                           {300, {"minRightImage"}}}) {
        SuccessfulPanel::instance->bgColorChange(row.x);
        for (const std::string& zone : zones)
            EXPECT_EQ(game().sprite(zone).ends_with("_select"), std::ranges::count(row.lit, zone) == 1)
                << row.x << zone;
    }

    drawDiamonds(5);
    SuccessfulPanel::instance->SetPanelState(true);
    float leftmost = 0;
    float rightmost = 0;
    // With a draw of 5 the base is 1, so the number shown is the multiplier itself. It is checked
    // on each frame against the pointer's position in that same frame, and 400 frames are enough
    // for a sweep to both ends.
    for (int frame = 0; frame < 400; ++frame) {
        game().frame();
        leftmost = std::min(leftmost, pointer());
        rightmost = std::max(rightmost, pointer());
        const float away = std::abs(pointer());
        ASSERT_EQ(game().text("btnNoShow/number"), away <= 110 ? "20" : away <= 280 ? "15" : "10");
    }
    EXPECT_NEAR(leftmost, -415, 5);
    EXPECT_NEAR(rightmost, 415, 5);
}

TEST_F(LevelWin, TheBarFillsOverThreeLevelsAndEndsAtTheChest)
{
    // Levels 6 and 9 lie three apart and yet show 100% and 66%, so the percentage is not simply
    // the level modulo three.
    for (const auto& [level, percent] :
         std::vector<std::pair<int, std::string>>{{6, "100%"}, {8, "33%"}, {9, "66%"}}) {
        GameData::Level(level);
        win(0.6);
        EXPECT_EQ(game().text("barBg/txtLoading"), percent);
        EXPECT_EQ(game().isVisible("barBg/BoxImage"), level == 6);
        EXPECT_EQ(game().isVisible("barBg/BoxNomImage"), level != 6);
        // The panel is closed before the next level is set, so that the next win opens it afresh.
        SuccessfulPanel::instance->CloseView();
    }
    win(0.6, false);
    EXPECT_FALSE(game().isVisible("SuccessfulPanel/barBg"));
}

TEST_F(LevelWin, TheSettingsChooseTheSecondButtonAndWhetherItPays)
{
    struct Row {
        const char* settings;
        bool withProgress;
        const char* button;
        bool pays;
    };
    const Row rows[] = {
        {R"({"noThanks": true, "no_thanks_reward": true, "mini_no_thanks": true})", true, "btnGet", true},
        {R"({"mini_no_thanks": false})", true, "btnGet", false},
        {"{}", false, "btnNo", true},
        {R"({"no_thanks_reward": false})", true, "btnNo", false},
        {R"({"noThanks": false})", true, "btnNo", true},
    };
    configure(R"({"inter_new_user": 99})");
    drawDiamonds(60);
    int wins = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(wins);
        configure(row.settings);
        // The balance carries over from row to row, so the payout is measured as a difference: 60
        // / 5 = 12, or 0.
        const double before = diamonds();
        winWithVideoOffer(2.1, row.withProgress);
        hammer(std::string("SuccessfulPanel/") + row.button);
        letRewardsLand();
        EXPECT_EQ(diamonds() - before, row.pays ? 12 : 0);
        // A claim that pays nothing still finishes the level and adds 100 to the ad weight, once,
        // however often the button is hit.
        EXPECT_EQ(GameData::Level(), ++wins);
        EXPECT_EQ(adWeight(), 100 * wins);
    }
}

TEST_F(LevelWin, ThePointerWaitsForAVideoAndSweepsOnWhenThereIsNone)
{
    sdk().videoReady = false;
    winWithVideoOffer();
    game().tap("SuccessfulPanel/btnVideo");
    const float frozen = pointer();
    // With no video to be had the pointer stands still for at least 4.5 s, and by 5.5 s it is
    // moving again.
    game().step(4.5);
    EXPECT_EQ(pointer(), frozen);
    game().step(1);
    EXPECT_NE(pointer(), frozen);
    EXPECT_THAT(buttons(), ElementsAre("btnVideo", "btnGet"));
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(LevelWin, AVideoThatArrivesAfterTheBaseRewardNeitherPaysNorSkipsALevel)
{
    drawDiamonds(60);
    sdk().videoReady = false;
    winWithVideoOffer(2.1);
    game().tap("SuccessfulPanel/btnVideo");
    // Lifts the busy overlay of the pending video request, which would otherwise lie over the base
    // button.
    Global::closeLoading();
    game().tap("btnGet");
    sdk().videoReady = true;
    game().until("PlaceholderAd");
    watchVideo();
    letRewardsLand();
    // The base reward of 12 is the whole payout, and the level went up by one, although the video
    // was watched to its end afterwards.
    EXPECT_EQ(diamonds(), 12);
    EXPECT_EQ(GameData::Level(), 1);
}

TEST_F(LevelWin, OfflineWithNoAdTheBaseButtonOnlyComplains)
{
    sdk().interstitialReady = false;
    winWithVideoOffer(2.1);
    game().app().localServer()->stop();
    // Stopping the server is not noticed at once; the claim has to wait until the game itself
    // counts as offline.
    game().until([] { return NetWorkSocket::netWorkIsOffLine(); }, "the link to drop");
    SuccessfulPanel::instance->getBaseDiamond();
    game().step(0.5);
    EXPECT_EQ(game().text("Toast/msg"), "Sorry, please check your network and try again.");
    EXPECT_TRUE(game().isVisible("SuccessfulPanel"));
    EXPECT_EQ(GameData::Level(), 0);
}

} // namespace
} // namespace tumblor::test

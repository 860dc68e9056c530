/*
 * Follows a new player from the choice of a game, past the player id and the guides, to an order
 * for 500 diamonds that watched videos move on. Each step of the introduction starts on the screen
 * that the one before leaves open, so the helpers must be called in the order of the tests.
 * Playing then repeats whole levels until a goal on the balance or the order is met. The second
 * test cuts the road short and checks what a restart still knows.
 */
#include "support/redeeming.hpp"

namespace tumblor::test {
namespace {

/// A new player's road to a reward, by taps alone.
class FirstRun : public Redeeming {
protected:
    void chooseAGame()
    {
        game().until("SelectGamePanel");
        EXPECT_FALSE(game().isVisible("m_BtnCancel"));
        tapAndSettle("m_BtnConfirm");
        EXPECT_EQ(game().text("toastPanel/msg"), "Please select your game");
        EXPECT_EQ(game().sprite("m_BtnConfirm"), "btn_gray");
        // The index counts from 0, so this is the fifth game. Its number, 105, comes back in the
        // avatar, the icon and the log lines that the tests look for.
        game().tap("scrollContent/Toggle[4]");
        EXPECT_EQ(game().sprite("m_BtnConfirm"), "btn_green");
        tapAndSettle("m_BtnConfirm");
    }

    void enterThePlayerId()
    {
        EXPECT_EQ(game().sprite("m_ImgAvatar"), "avatar_105");
        // Submitting with nothing typed must leave the panel open and the button gray, since the
        // name is typed into it next.
        tapAndSettle("m_BtnSubmit");
        EXPECT_EQ(game().sprite("m_BtnSubmit"), "btn_gray");
        // Letters outside ASCII show that the name reaches the order form and the stored order
        // unchanged.
        game().type("Zoë 玩家");
        EXPECT_EQ(game().sprite("m_BtnSubmit"), "btn_green");
        tapAndSettle("m_BtnSubmit");
    }

    void followTheGuides()
    {
        // The guide lays its own button over the real one, so the two positions must agree at each
        // stop.
        expectOver("OpenTaskList", "ApplyPanel");
        tapAndSettle("OpenTaskList");
        expectOver("guide/SmallCard", kFor500Diamonds);
        EXPECT_TRUE(game().isVisible("guide/SmallCard[5]"));
        EXPECT_FALSE(game().isVisible("guide/SmallCard[6]"));
        EXPECT_FALSE(game().isVisible("backBtn"));
        tapAndSettle("guide/SmallCard");
        expectOver("backBtn", "backBtnClick");
        tapAndSettle("backBtn");
        tapAndSettle("CloseLastView");
    }

    /// Wins a level and takes the best that its result panel offers.
    void winALevel()
    {
        game().play();
        // A level may end in either panel: the bonus level brings the chests, the others the
        // result panel.
        game().until([&] { return game().isVisible("SuccessfulPanel") || game().isVisible("BounsPanel"); },
                     "the result");
        game().step(0.6);
        if (game().isVisible("BounsPanel")) {
            for (int chest = 0; chest < 4; ++chest) {
                game().tap("Bouns/chest[" + std::to_string(chest) + "]/box_close");
                game().until("btnClaim");
                tapAndSettle("btnClaim");
            }
        } else {
            // The button that claims the larger reward goes by one of two names, depending on
            // which is shown.
            game().tap(game().isVisible("btnNoShow") ? "btnNoShow" : "SuccessfulPanel/btnVideo");
        }
        // Where no video is showing, this wait ends at once.
        game().until([&] { return !game().isVisible("PlaceholderAd"); }, "the end of the video");
        game().step(4.5);
        settle();
    }

    void playUntil(const std::function<bool()>& goal)
    {
        while (!goal()) {
            // Ends the loop when level 16 is reached, so that a goal that is never met fails
            // instead of playing on for ever.
            ASSERT_LT(GameData::Level(), 16) << "the road is too long";
            winALevel();
        }
    }

    /// What the list says of the newest order.
    std::string standing() { return game().text("BigCard/txtTag") + " " + game().text("BigCard/txtCell"); }

    // Counts lines and not occurrences: a line that holds the text twice counts once.
    std::ptrdiff_t timesLogged(std::string_view text) const
    {
        return std::ranges::count_if(
            log().lines(), [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    void expectOver(std::string_view pointedAt, std::string_view real)
    {
        EXPECT_EQ(game().find(pointedAt).worldPosition(), game().find(real).worldPosition()) << pointedAt;
    }
};

TEST_F(FirstRun, LeadsThroughPlayToAnOrderThatVideosMoveOn)
{
    start(kEnglish);
    chooseAGame();
    enterThePlayerId();
    followTheGuides();
    EXPECT_EQ(timesLogged(R"("show":"105")"), 1);

    playUntil([] { return RedeemAward::getCurrentDiamond() >= 500; });
    // Noted before the order, so that the price can be checked as exactly 500, whatever was earned
    // beyond it.
    const double earned = RedeemAward::getCurrentDiamond();
    tapAndSettle("ApplyPanel");
    tapAndSettle(kFor500Diamonds);
    EXPECT_EQ(game().text("m_TxtID"), "Zoë 玩家");
    tapAndSettle("redeemGame");
    EXPECT_EQ(game().text("RedeemSuccessPanel/numberText"), "+50");
    tapAndSettle("RedeemSuccessPanel/CloseView");
    EXPECT_EQ(standing(), "Processing 0/5");
    tapAndSettle("backBtnClick");
    EXPECT_DOUBLE_EQ(RedeemAward::getCurrentDiamond(), earned - 500);
    ASSERT_EQ(orders().size(), 1);
    EXPECT_EQ(orders()[0].playerId, "Zoë 玩家");
    EXPECT_EQ(timesLogged(R"("redeemtype":"105","orderid":"1")"), 1);

    playUntil([&] { return orders()[0].videos >= 5; });
    tapAndSettle("ApplyPanel");
    // The goal is checked between levels, so more than five videos may have been counted. The
    // first five complete the processing stage and the rest count towards the next: 6 videos read
    // "Verifying 1/10".
    EXPECT_EQ(standing(), "Verifying " + std::to_string(orders()[0].videos - 5) + "/10");
}

TEST_F(FirstRun, APlayerWhoPostponesTheIdIsGuidedAndAskedNothingAfterARestart)
{
    earlierRun([this] {
        start(kEnglish);
        chooseAGame();
        tapAndSettle("btnSubmitLaterClick");
        followTheGuides();
    });
    start(kEnglish);
    settle();
    tapAndSettle("ApplyPanel");
    // The guides must not come back, the chosen game must be kept, and the postponed id can still
    // be entered.
    EXPECT_FALSE(game().isVisible("guide"));
    EXPECT_EQ(game().sprite("imgHead"), "icon_105");
    EXPECT_TRUE(game().isVisible("btnEnterPlayerID"));
}

} // namespace
} // namespace tumblor::test

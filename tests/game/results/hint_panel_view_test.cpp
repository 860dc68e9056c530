/*
 * Drives the hint panel inside a running game and checks its ways out: paying the price, watching
 * a video or tapping the cross. The fixture opens the panel and lets game time pass before a test
 * reads it. It lets time pass again before judging whether the panel is still there, so that one
 * on its way out has gone by then.
 */
#include "support/rounds.hpp"

namespace tumblor::test {
namespace {

class Hints : public Rounds {
protected:
    void askForHint()
    {
        head().OpenHintPanel();
        game().step(0.25);
    }

    bool staysOpen()
    {
        game().step(0.25);
        return game().isVisible("HintPanel");
    }
};

TEST_F(Hints, AHintIsPaidForOnceAndOnlyByWhoHasTheWholePrice)
{
    configure(R"({"hint_coin_number": 300})");
    // A balance of 1999.75 is a quarter short of the 2000 shown, so the first tap is refused;
    // adding 0.25 makes it exact, and paying leaves 0.
    RedeemAward::updateDiamondNum(1999.75, RedeemAward::kAdd);
    RedeemAward::updateCoidNumber(900, RedeemAward::kAdd);
    askForHint();
    EXPECT_EQ(game().text("HintPanel/DiamondNumText"), "2000");
    EXPECT_EQ(game().text("HintPanel/CoinNumText"), "300");
    game().tap("userDiamond");
    EXPECT_EQ(game().text("Toast/msg"), "Not enough to redeem");
    EXPECT_TRUE(staysOpen());

    RedeemAward::updateDiamondNum(0.25, RedeemAward::kAdd);
    game().tap("userDiamond");
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(game().text("DiamonNode/tips"), "-2000");
    EXPECT_FALSE(staysOpen());

    askForHint();
    // Repeated taps still cost one price: 900 - 300 = 600.
    hammer("userCoin");
    EXPECT_EQ(coins(), 600);
    EXPECT_EQ(game().text("CreditNode/tips"), "-300");
    EXPECT_FALSE(staysOpen());
}

TEST_F(Hints, OnlyAWatchedVideoOrTheCrossClosesThePanelForFree)
{
    askForHint();
    game().tap("userClaim");
    abandonVideo();
    EXPECT_TRUE(staysOpen());
    game().tap("userClaim");
    watchVideo();
    EXPECT_FALSE(staysOpen());

    askForHint();
    game().tap("HintPanel/CloseView");
    EXPECT_FALSE(staysOpen());
}

TEST_F(Hints, TheConfirmationGoesAfterASecond)
{
    head().SuccessHintPanel(0);
    game().step(0.95);
    EXPECT_TRUE(game().isVisible("HitSuccessPanel"));
    game().step(0.35);
    EXPECT_FALSE(game().isVisible("HitSuccessPanel"));
}

} // namespace
} // namespace tumblor::test

/*
 * Follows a lost run from the offer to continue, through its five-second countdown, to the fail
 * panel with score and rank. offerContinue() opens the offer and lets a given time pass, mostly a
 * little before or after a full second so that checks do not fall on a tick. The offer can end by
 * refusal, by running out or by a video, and the tests make these overlap to show that only one of
 * them takes effect. The advertising weight shows how often a loss was counted.
 */
#include "game/ball/game_controller.hpp"
#include "game/results/game_fail_panel.hpp"
#include "support/rounds.hpp"

namespace tumblor::test {
namespace {

class GameOver : public Rounds {
protected:
    void offerContinue(double seconds)
    {
        head().OpenGameOverTimePanel();
        game().step(seconds);
    }

    void retry()
    {
        game().step(0.25);
        game().tap("btnAgain");
        game().step(0.25);
    }
};

TEST_F(GameOver, TheOfferCountsDownAndGivesUpOnceAfterFiveSeconds)
{
    // Half a second in, each check falls in the middle of a count: 5 is read at 0.5 s, 1 at 4.5 s,
    // and the fail panel is there at 5.5 s.
    offerContinue(0.5);
    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(game().text("txtTime"), std::to_string(left));
        EXPECT_EQ(game().isVisible("GameOverTimePanel/btnNo"), left <= 3);
        EXPECT_FALSE(game().isVisible("GameFailPanel"));
        game().step(1);
    }
    EXPECT_TRUE(game().isVisible("GameFailPanel"));
    EXPECT_FALSE(game().isVisible("GameOverTimePanel"));
    // Time for a second give-up to show itself; the weight would then be more than 100.
    game().step(2);
    EXPECT_EQ(adWeight(), 100);
}

TEST_F(GameOver, ARefusalAtTheLastMomentCountsOnceAndLaterOnesWeighLess)
{
    offerContinue(4.9);
    // The refusal comes 0.1 s before the countdown would give up by itself, and only one of the
    // two may count.
    hammer("GameOverTimePanel/btnNo");
    retry();
    EXPECT_EQ(adWeight(), 100);
    offerContinue(5.1);
    retry();
    // The second loss adds 40 instead of 100. After the win below, the next one adds 100 again:
    // 140 + 100 = 240.
    EXPECT_EQ(adWeight(), 140);

    head().OpenGameSuccessView(true);
    offerContinue(5.1);
    EXPECT_EQ(adWeight(), 240);
}

TEST_F(GameOver, TheCountdownWaitsForAVideoAndGoesOnWhenItIsClosedEarly)
{
    offerContinue(3.1);
    game().tap("GameOverTimePanel/btnVideo");
    game().step(2.5);
    // 2.5 s would have used up the countdown, but it stands still at 2 while the video is open.
    EXPECT_EQ(game().text("txtTime"), "2");
    abandonVideo();
    EXPECT_EQ(game().text("txtTime"), "1");
    // After the early close one full second is left: the offer still stands at 0.9 s and is gone
    // at 1.1 s.
    game().step(0.9);
    EXPECT_FALSE(game().isVisible("GameFailPanel"));
    game().step(0.2);
    EXPECT_TRUE(game().isVisible("GameFailPanel"));
}

TEST_F(GameOver, AVideoAskedForEarlyHoldsBackTheRefusalUntilTheCountdownBringsIt)
{
    offerContinue(0.5);
    game().tap("GameOverTimePanel/btnVideo");
    game().step(1);
    EXPECT_FALSE(game().isVisible("GameOverTimePanel/btnNo")) << "the video is on its way";
    abandonVideo();
    EXPECT_EQ(game().text("txtTime"), "4");
    // The refusal still waits for the count to reach 3, as it does without a video.
    EXPECT_FALSE(game().isVisible("GameOverTimePanel/btnNo"));
    game().step(1);
    EXPECT_EQ(game().text("txtTime"), "3");
    EXPECT_TRUE(game().isVisible("GameOverTimePanel/btnNo"));
}

TEST_F(GameOver, AVideoThatArrivesAfterARefusalRevivesNothing)
{
    sdk().videoReady = false;
    offerContinue(2.1);
    game().tap("GameOverTimePanel/btnVideo");
    // Closing the loading screen lets the player refuse while the video is still on its way.
    Global::closeLoading();
    game().tap("GameOverTimePanel/btnNo");
    sdk().videoReady = true;
    game().until("PlaceholderAd");
    watchVideo();
    EXPECT_EQ(GameData::getInfoToInt("resurrectionNum"), 0);
    EXPECT_TRUE(game().isVisible("GameFailPanel"));
}

TEST_F(GameOver, TheScoreCountsUpAndIsRanked)
{
    // The expected ranks fit score / value[0] + value[1], using the first entry whose score lies
    // above the player's: 45 / 10 + 5 = 9.5, and 50 already takes the second entry, 50 / 2 + 1 =
    // 26. 2000 would give 1001 and is capped at 99.99; 3000 is past the last entry and gets 10.
    RedeemAward::GemRankScore =
        parseJson(R"([{"score": 50, "value": [10, 5]}, {"score": 3000, "value": [2, 1]}])");
    for (const auto& [score, rank] : {std::pair{45, 9.5F}, {50, 26.0F}, {2000, 99.99F}, {3000, 10.0F}}) {
        GameController::Score(score);
        EXPECT_EQ(GameFailPanel::getPercent(), rank) << score;
    }

    GameController::Score(40);
    head().OpenGameFailPanel();
    game().step(0.5);
    // The count from 0 to 40 takes a second, so it is about half way here.
    EXPECT_NEAR(std::stoi(game().text("GameFailPanel/ScoreText")), 20, 1);
    game().step(0.6);
    EXPECT_EQ(game().text("GameFailPanel/ScoreText"), "40");
    // 40 / 10 + 5 = 9, shown with two decimals between markup tags.
    EXPECT_THAT(game().text("GameFailPanel/Rank"), testing::HasSubstr(">9.00%<"));
}

} // namespace
} // namespace tumblor::test

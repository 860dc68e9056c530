/*
 * Plays small towers through to a win, a loss or a continue and checks what is left behind in
 * score, coins, counters and preferences. The numbers given to loadTower() are runs of plain and
 * obstacle layers by turns, from the top down, so holding the finger down scores the first run and
 * then dies on the obstacle. The score carries over from one loaded tower to the next, so the
 * order of the loads matters.
 */
#include "engine/system/preferences.hpp"
#include "game/ball/ball_game.hpp"
#include "game/ball/ui_controller.hpp"

namespace tumblor::test {
namespace {

using namespace engine;
using testing::ElementsAre;

using Runs = BallGame;

TEST_F(Runs, TenPointsEarnTheContinueWhichGoesOnFromTheSameLayer)
{
    loadTower({9, 1});
    holdToTheEnd();
    EXPECT_THAT(takeEvents(), ElementsAre("game over"));

    // The 9 points of the lost tower still count, so one more layer makes 10 and brings the offer.
    // The five layers are numbered 4 to 0, which leaves the obstacle at 3 as the next one.
    loadTower({1, 1, 3});
    holdToTheEnd();
    EXPECT_THAT(takeEvents(), ElementsAre("continue offer"));
    controller().ContinueGame();
    EXPECT_TRUE(game().isVisible("playerTransform"));
    EXPECT_FALSE(game().isVisible("shard"));
    EXPECT_EQ(tower().NextPlatform()->platformIndex, 3);
    EXPECT_EQ(game().text("scoreText"), "10");

    holdToTheEnd();
    EXPECT_THAT(takeEvents(), ElementsAre("continue offer"));
    EXPECT_EQ(GameData::getInfoToInt("resurrectionNum"), 1);
    EXPECT_EQ(GameData::getInfoToInt("playGameNum"), 3);
}

TEST_F(Runs, TheScoreCarriesOverAWinUntilAReplayAndTheBestOneStays)
{
    const auto stored = [] {
        return std::pair{preferences::getInt("playerScore"), preferences::getInt("playerBestScore")};
    };
    loadTower({8});
    holdToTheEnd();
    EXPECT_EQ(stored(), std::pair(8, 8));
    EXPECT_FALSE(game().isVisible("tapText"));

    controller().NextLevelButton();
    EXPECT_TRUE(game().isVisible("tapText"));
    // The two labels are joined, so "12" stands for level 1 followed by level 2.
    EXPECT_EQ(game().text("Text_CurrentLevelIndex") + game().text("Text_NextLevelIndex"), "12");
    // 8 + 3 = 11 raises the best score, while the loss leaves the stored score at the 8 of the
    // last win.
    loadTower({3, 1});
    holdToTheEnd();
    EXPECT_EQ(stored(), std::pair(8, 11));

    controller().ReplayLevelButton();
    EXPECT_EQ(game().text("scoreText"), "0");
    EXPECT_EQ(tower().NextPlatform()->platformIndex, 3);
    holdToTheEnd();
    EXPECT_EQ(stored(), std::pair(0, 11));
}

TEST_F(Runs, ARetryPaysOnlyForTheLayersOfItsOwnRun)
{
    // Measures only what the call itself pays, leaving out the coins earned during the drop.
    const auto retryPay = [] {
        const int before = coins();
        UIController::instance->GameOverupdateCoidNumber();
        return coins() - before;
    };
    loadTower({12, 1});
    holdToTheEnd();
    EXPECT_EQ(retryPay(), 1200);
    controller().ReplayLevelButton();
    EXPECT_EQ(retryPay(), 0);

    loadTower({5});
    holdToTheEnd();
    controller().NextLevelButton();
    EXPECT_EQ(retryPay(), 0);
}

using StoredScores = Journey;

TEST_F(StoredScores, AreBackAfterARestart)
{
    earlierRun([&] { start(R"({"plainBuild": true})").play(); });
    start(R"({"plainBuild": true})");
    const int layers = GameController::Instance->levelDatabase.levels[0]->layerCount();
    EXPECT_EQ(game().text("scoreText"), std::to_string(layers));
    EXPECT_EQ(GameController::BestScore(), layers);
}

} // namespace
} // namespace tumblor::test

/*
 * Keeps a second set of books for a new game: the amounts read from the screen are added up and
 * compared, after each level reached, with the game's state and its counters. The whole road to
 * level 8 is played as an earlier run, which hands its total to the test through a file. A second
 * launch and the server's copy must then give the same total. All sources go through describe, so
 * one string comparison covers level, coins and diamonds.
 */
#include "game/ball/game_controller.hpp"
#include "game/ball/ui_controller.hpp"
#include "server/local_server.hpp"
#include "state/other_data.hpp"
#include "support/rounds.hpp"

#include <fmt/core.h>

#include <fstream>

namespace tumblor::test {
namespace {

/// A new player's first eight levels, by taps and presses alone. The player keeps count of every amount
/// shown.
class EightLevels : public Rounds {
protected:
    // Left empty because play and the test launch the game themselves, once in each run.
    void SetUp() override {}

    void play()
    {
        start(R"({"device": {"langCode": "en"}})");
        chooseAGameAndFollowTheGuides();
        for (int level = 0; level < 3; ++level) {
            win("SuccessfulPanel");
            claimMultiple("btnNoShow");
            expectToReachLevel(level + 1);
        }

        openAllFourChests();
        expectToReachLevel(4);

        win("SuccessfulPanel");
        takeBaseReward();
        expectToReachLevel(5);

        win("SuccessfulPanel");
        // The first video is abandoned and nothing is added to the count, so a reward paid for it
        // would show up as a difference at level 6.
        game().tap("SuccessfulPanel/btnVideo");
        abandonVideo();
        game().step(0.7);
        claimMultiple("SuccessfulPanel/btnVideo");
        expectToReachLevel(6);

        dieAndContinue();
        dieAndRetry();
        win("SuccessfulPanel");
        takeBaseReward();
        expectToReachLevel(7);

        win("BounsPanel");
        // One chest is enough here: ContinueButton leaves the others closed, and an interstitial
        // follows it. The fourth level takes the other way, with all four opened.
        openChest(2);
        letRewardsLand();
        game().tap("ContinueButton");
        closeInterstitial();
        expectToReachLevel(8);
        game().until([&] { return onServer() == expected(); }, "the server to have " + expected());
    }

    // The level is fixed at 8, so this holds only once play has finished.
    std::string expected() const { return describe(8, coinsSeen_, diamondsSeen_); }
    static std::string inGame() { return describe(GameData::Level(), coins(), diamonds()); }

    std::string onServer()
    {
        // The server keeps the state as JSON text under LocalData, which has to be parsed before
        // its sections can be read.
        const Value state =
            parseJson(game().app().localServer()->preferences(OtherData::getUid())["LocalData"]);
        return describe(state["GameData"]["currentLevel"], state["RedeemAward"]["allCoin"],
                        state["RedeemAward"]["allDiamon"]);
    }

private:
    static std::string describe(int level, int coins, double diamonds)
    {
        return fmt::format("level {}, {} coins, {} diamonds", level, coins, diamonds);
    }

    // The label must begin with a number; std::stod throws on other text and ignores what follows
    // the number.
    double shown(std::string_view label) { return std::stod(game().text(label)); }

    void tapWhenThere(std::string_view button)
    {
        game().until(button);
        game().step(0.3);
        game().tap(button);
    }

    void chooseAGameAndFollowTheGuides()
    {
        for (const char* button : {"scrollContent/Toggle", "m_BtnConfirm", "btnSubmitLaterClick",
                                   "OpenTaskList", "guide/SmallCard", "backBtn", "CloseLastView"})
            tapWhenThere(button);
        game().step(0.3);
    }

    /// What the ball earns on its way down is taken as it comes.
    void win(std::string_view panel)
    {
        game().play();
        game().until(panel);
        // The balance is taken before a reward of the panel is claimed. Read any later, it could
        // already contain the reward, and a wrong credit would be counted as right.
        coinsSeen_ = coins();
        game().step(0.6);
    }

    void claimMultiple(const std::string& button)
    {
        // The amount is read before the tap, while the button is still there to show it.
        diamondsSeen_ += shown(button + "/number");
        game().tap(button);
        watchVideo();
    }

    void takeBaseReward()
    {
        game().until("btnGet");
        // std::size of the literal is 4, since it counts the terminating null. The cut therefore
        // drops the word and the one character after it: "Get 12" leaves "12".
        diamondsSeen_ += std::stod(game().text("btnGet/Text").substr(std::size("Get")));
        game().tap("btnGet");
        closeInterstitial();
    }

    void closeInterstitial()
    {
        EXPECT_EQ(game().text("PlaceholderAd/heading"), "A short break");
        game().tap("PlaceholderAd/close");
    }

    void openChest(int index)
    {
        game().tap(fmt::format("Bouns/chest[{}]/box_close", index));
        game().until("btnClaim");
        coinsSeen_ += static_cast<int>(shown("OpenResultPanel/goldNum"));
        diamondsSeen_ += shown("OpenResultPanel/diamondNum");
        game().tap("btnClaim");
        game().step(0.3);
    }

    void openAllFourChests()
    {
        win("BounsPanel");
        for (const int index : {1, 3, 0, 2})
            openChest(index);
    }

    void dieAndContinue()
    {
        game().play(5);
        game().crash();
        // The score is noted after the crash, so that the continue can be shown to keep it, unlike
        // the retry in dieAndRetry.
        const int score = GameController::Score();
        tapWhenThere("GameOverTimePanel/btnVideo");
        watchVideo();
        game().step(0.3);
        EXPECT_FALSE(game().isVisible("GameOverTimePanel"));
        EXPECT_EQ(GameController::Score(), score);
    }

    void dieAndRetry()
    {
        game().crash();
        game().until("GameOverTimePanel");
        // The offer is left alone until its time runs out and the fail panel takes its place.
        game().until("GameFailPanel");
        game().step(1.1);
        EXPECT_EQ(shown("GameFailPanel/ScoreText"), GameController::Score());
        EXPECT_EQ(shown("BestScorelText"), GameController::Score());

        // The retry pays 100 coins a layer, so 12 layers bring 1200. The sum is worked out before
        // the tap, and the next line makes sure that the pay is not zero, or the later comparison
        // would prove nothing. coinsSeen_ stays behind here and catches up in the next win.
        const int withRetryPay = coins() + 100 * UIController::layersNum;
        EXPECT_GT(withRetryPay, coins());
        hammer("btnAgain");
        game().step(0.1);
        EXPECT_EQ(coins(), withRetryPay);
        EXPECT_EQ(GameController::Score(), 0);
    }

    void expectToReachLevel(int level)
    {
        game().step(0.5);
        // The panel belongs to levels 3 and 7 on this road: 7 % 4 is 3, while 4 % 4 is 0. It has
        // to be gone once the rewards have landed.
        EXPECT_EQ(game().isVisible("SpecialPanel"), level % 4 == 3);
        letRewardsLand();
        EXPECT_FALSE(game().isVisible("SpecialPanel"));
        EXPECT_EQ(inGame(), describe(level, coinsSeen_, diamondsSeen_));
        EXPECT_EQ(shown("CreditNode/coinNum"), coinsSeen_);
        EXPECT_EQ(shown("DiamonNode/diamondNum"), diamondsSeen_);
    }

    int coinsSeen_ = 0;
    double diamondsSeen_ = 0;
};

TEST_F(EightLevels, EveryAmountShownIsCreditedOnceAndIsThereAfterARestartAndOnTheServer)
{
    // An earlier run is a forked process, so the counts it keeps in its members never reach this
    // one. The folder is made before the fork so that both know its path.
    const TempFolder notes;
    earlierRun([&] {
        play();
        std::ofstream(notes.path() / "total") << expected();
    });
    ASSERT_FALSE(HasFailure());
    std::string total;
    std::getline(std::ifstream(notes.path() / "total"), total);

    launch();
    // Compared twice, right after the launch and again when the game objects are there, so that
    // nothing is credited while the level is being set up.
    EXPECT_EQ(inGame(), total);
    game().until("gameObj");
    EXPECT_EQ(inGame(), total);
    EXPECT_EQ(onServer(), total);
}

} // namespace
} // namespace tumblor::test

/*
 * Plays real rounds to their end and checks which panel comes up, with which sound and how soon. A
 * table of endings feeds one parameterised test, and two further tests follow a win and a continue
 * offer in time. The fixture records the clips played through the audio hook and empties that
 * record just before the final move. The panel is checked before any further time is stepped, so a
 * late opening fails.
 */
#include "engine/system/audio.hpp"
#include "engine/system/preferences.hpp"
#include "game/ball/game_controller.hpp"
#include "support/rounds.hpp"

namespace tumblor::test {
namespace {

/// How a round ends, and what comes up then.
struct Ending {
    const char* name;
    int level;
    int layersFirst; ///< before the crash; none to play the level through
    const char* panel;
    const char* sound; ///< the first that the panel plays
};

// GoogleTest finds this overload by its name and uses it to print the parameter by its name
// instead of as raw bytes.
void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

// Negative, so that it passes neither test for a number of layers above zero and can't be mistaken
// for an early crash at 0.
constexpr int kWin = -1;

/// The real end of a round, from the ball's landing or shattering to the result that follows.
class RoundEnd : public Rounds {
protected:
    void SetUp() override
    {
        Rounds::SetUp();
        engine::audio::onPlay.add([this](std::string_view clip, float, float) { heard_.emplace_back(clip); });
    }

    /// Plays up to the end of the round, and hears only what comes with that end.
    void endRound(const Ending& ending)
    {
        // The level is set one lower because the next-level button moves on by one: for level 3 it
        // is set to 2 first.
        if (ending.level > 0) {
            GameData::Level(ending.level - 1);
            GameController::Instance->NextLevelButton();
            game().step(2);
        }
        if (ending.layersFirst > 0)
            game().play(ending.layersFirst);
        // Sounds from the layers played so far must go, or they could satisfy the check for the
        // panel's sound.
        heard_.clear();
        if (ending.layersFirst == kWin)
            game().play();
        else
            game().crash();
    }

    /// Shown, and not made clear in any way.
    bool isSeen(std::string_view panel) { return game().isVisible(panel) && game().find(panel).alpha == 1; }

    // The pop-up scales the "main" part and not the panel itself, so progress is read there: from
    // near 0 up to 1.
    float growth(std::string_view panel) { return game().find(panel).part("main").scale.x; }

    bool wasHeard(std::string_view clip) const { return std::ranges::find(heard_, clip) != heard_.end(); }

private:
    std::vector<std::string> heard_;
};

class EachRoundEnd : public RoundEnd, public testing::WithParamInterface<Ending> {};

TEST_P(EachRoundEnd, OpensItsPanelAsTheRoundEndsAndPopsItUpInSight)
{
    const Ending& ending = GetParam();
    endRound(ending);
    if (ending.layersFirst != kWin) {
        // Guards the table itself: 12 layers must bring the score to at least 10 and an immediate
        // crash must not, or the row would test the wrong panel.
        ASSERT_EQ(GameController::Score() >= 10, ending.layersFirst > 0) << "the score decides the panel";
    }
    EXPECT_TRUE(isSeen(ending.panel)) << "in the frame of the landing or the shattering";
    EXPECT_TRUE(wasHeard(ending.sound));
    EXPECT_LT(growth(ending.panel), 0.3F) << "its pop-up has only begun";
    game().step(0.1);
    EXPECT_GT(growth(ending.panel), 0.3F);
    EXPECT_LT(growth(ending.panel), 1);
    game().step(0.15);
    EXPECT_EQ(growth(ending.panel), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, EachRoundEnd,
                         testing::Values(Ending{"won", 0, kWin, "SuccessfulPanel", "Music/normalReward"},
                                         Ending{"bonusWon", 3, kWin, "BounsPanel", "Music/boxReward"},
                                         Ending{"diedWell", 0, 12, "GameOverTimePanel", "Music/putdown"},
                                         Ending{"diedEarly", 0, 0, "GameFailPanel", "Music/putdown"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundEnd, AWinCanBeClaimedAsSoonAsItsPanelHasPoppedUp)
{
    endRound({"won", 0, kWin, "SuccessfulPanel", ""});
    // Winning alone does not advance the level; it is still 0 while the panel waits for a claim.
    EXPECT_EQ(GameData::Level(), 0);
    game().step(0.2);
    ASSERT_TRUE(isSeen("SuccessfulPanel"));
    game().tap("SuccessfulPanel/btnNoShow");
    EXPECT_EQ(engine::preferences::getInt("isNoAdNum"), 1);
}

TEST_F(RoundEnd, TheContinueOfferIsSeenForItsWholeFiveSeconds)
{
    endRound({"diedWell", 0, 12, "GameOverTimePanel", ""});
    EXPECT_TRUE(isSeen("GameOverTimePanel"));
    EXPECT_EQ(game().text("txtTime"), "5");
    // At 4.9 s the countdown still shows 1, and at 5.1 s the fail panel has replaced the offer.
    game().step(4.9);
    EXPECT_EQ(game().text("txtTime"), "1");
    EXPECT_FALSE(game().isVisible("GameFailPanel"));
    game().step(0.2);
    EXPECT_TRUE(game().isVisible("GameFailPanel"));
}

} // namespace
} // namespace tumblor::test

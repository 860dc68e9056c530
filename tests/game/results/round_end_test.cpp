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

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

constexpr int kWin = -1;

/// The real end of a round, from the ball's landing or shattering to the result that follows.
class RoundEnd : public Rounds {
protected:
    void SetUp() override
    {
        Rounds::SetUp();
        engine::audio::onPlay.add([this](std::string_view clip, float, float) { heard_.emplace_back(clip); });
    }

    void endRound(const Ending& ending)
    {
        if (ending.level > 0) {
            GameData::Level(ending.level - 1);
            GameController::Instance->NextLevelButton();
            game().step(2);
        }
        if (ending.layersFirst == kWin) {
            game().play();
        } else {
            if (ending.layersFirst > 0)
                game().play(ending.layersFirst);
            game().crash();
        }
        heard_.clear();
    }

    /// Shown, and not wholly clear.
    bool isSeen(std::string_view panel) { return game().isVisible(panel) && game().find(panel).alpha > 0; }

    float growth(std::string_view panel) { return game().find(panel).part("main").scale.x; }

    bool wasHeard(std::string_view clip) const { return std::ranges::find(heard_, clip) != heard_.end(); }

    /// The frames that it takes for the panel to be seen.
    int framesUntilSeen(std::string_view panel)
    {
        constexpr int kPatience = 120;
        for (int frames = 1; frames <= kPatience; ++frames) {
            game().frame();
            if (isSeen(panel))
                return frames;
            if (game().isVisible(panel)) {
                ADD_FAILURE() << panel << " can be tapped, though it is clear, " << frames << " frames after";
                return 0;
            }
        }
        return kPatience + 1;
    }

private:
    std::vector<std::string> heard_;
};

class EachRoundEnd : public RoundEnd, public testing::WithParamInterface<Ending> {};

TEST_P(EachRoundEnd, OpensItsPanelAfterAGlimpseOfTheBallAndPopsItUpInSight)
{
    const Ending& ending = GetParam();
    endRound(ending);
    if (ending.layersFirst != kWin) {
        ASSERT_EQ(GameController::Score() >= 10, ending.layersFirst > 0) << "the score decides the panel";
    }
    EXPECT_FALSE(wasHeard(ending.sound));

    const int frames = framesUntilSeen(ending.panel);
    EXPECT_GE(frames, 15) << "the ball is to be seen first";
    EXPECT_LE(frames, 30);
    EXPECT_TRUE(wasHeard(ending.sound));
    EXPECT_LT(growth(ending.panel), 0.3F) << "its pop-up has only begun";
    game().step(0.25);
    EXPECT_EQ(growth(ending.panel), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, EachRoundEnd,
                         testing::Values(Ending{"won", 0, kWin, "SuccessfulPanel", "Music/normalReward"},
                                         Ending{"bonusWon", 3, kWin, "BounsPanel", "Music/boxReward"},
                                         Ending{"diedWell", 0, 12, "GameOverTimePanel", "Music/putdown"},
                                         Ending{"diedEarly", 0, 0, "GameFailPanel", "Music/putdown"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundEnd, AWinClaimedBeforeItsPanelIsSeenIsNotClaimed)
{
    endRound({"won", 0, kWin, "SuccessfulPanel", ""});
    game().step(0.1);
    EXPECT_ANY_THROW(game().tap("SuccessfulPanel/btnNoShow"));
    EXPECT_EQ(engine::preferences::getInt("isNoAdNum"), 0);
    EXPECT_EQ(GameData::Level(), 0);

    game().until("SuccessfulPanel");
    ASSERT_TRUE(isSeen("SuccessfulPanel"));
    game().tap("SuccessfulPanel/btnNoShow");
    EXPECT_EQ(engine::preferences::getInt("isNoAdNum"), 1);
}

TEST_F(RoundEnd, TheContinueOfferIsSeenForItsWholeFiveSeconds)
{
    endRound({"diedWell", 0, 12, "GameOverTimePanel", ""});
    framesUntilSeen("GameOverTimePanel");
    game().step(4.9);
    EXPECT_EQ(game().text("txtTime"), "1");
    EXPECT_FALSE(game().isVisible("GameFailPanel"));
    game().step(0.2);
    EXPECT_TRUE(game().isVisible("GameFailPanel"));
}

} // namespace
} // namespace tumblor::test

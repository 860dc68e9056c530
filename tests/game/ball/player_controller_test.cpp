/*
 * Drives the ball with presses, releases and measured stretches of time, and checks score, coins,
 * sounds, vibrations and what is visible. The fixture listens to the audio and vibration signals,
 * so tests read what was played from heard and felt instead of from a device. holdFor() leaves the
 * finger down and play() leaves it up, and many tests depend on which of the two came before.
 * Where a single physics step decides, InPhysicsStep lifts the finger from inside the simulation.
 */
#include "engine/system/audio.hpp"
#include "engine/system/device.hpp"
#include "engine/system/settings.hpp"
#include "engine/ui/image.hpp"
#include "game/ball/ball_game.hpp"
#include "game/ball/model_skin_controller.hpp"
#include "support/saved_state.hpp"

#include <functional>

namespace tumblor::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Key;
using testing::UnorderedElementsAre;

/// Does something at the start of a later physics step, before the ball takes its turn in it.
class InPhysicsStep : public Component {
public:
    InPhysicsStep(int steps, std::function<void()> action) : stepsLeft_(steps), action_(std::move(action)) {}

protected:
    void onPhysicsStep() override
    {
        // With 2 steps the first call only counts down to 1 and the second one acts. The object
        // then destroys itself, so the action runs once.
        if (--stepsLeft_ > 0)
            return;
        action_();
        object().destroy();
    }

private:
    int stepsLeft_;
    std::function<void()> action_;
};

class Ball : public BallGame {
protected:
    void SetUp() override
    {
        // The listeners are added after the base set-up, so sounds and vibrations during it are
        // not recorded.
        BallGame::SetUp();
        audio::onPlay.add(
            [this](std::string_view clip, float, float pitch) { heard[clip].push_back(pitch); });
        device::onVibrate.add([this](int millis) { felt.push_back(millis); });
    }

    float meter() { return game().find("comboFillbarImage").require<Image>().fill; }

    /// The ball runs into an obstacle in the physics step of the break before it, and has 0.05 s from there.
    void releaseInStep(int steps)
    {
        scene::create("finger").add<InPhysicsStep>(steps, [this] { game().release(); });
    }

    // Looking up a clip with [] adds an empty entry for it, so checks on the keys or the size must
    // come before lookups of clips that may not have played.
    std::map<std::string_view, std::vector<float>> heard; ///< the pitches at which each clip was played
    std::vector<int> felt;
    const AudioSettings clips{};
};

TEST_F(Ball, EachLayerPaysAsTheDropBeginsAndScoresAsItBreaks)
{
    configure(R"({"base_coin_number": 7})");
    loadTower({4});
    game().press();
    // The coins are there as soon as the finger goes down, while the score waits until the layer
    // has broken.
    EXPECT_EQ(coins(), 7);
    EXPECT_EQ(savedState()["RedeemAward"]["allCoin"], 7);
    EXPECT_EQ(game().text("JumpCoinItem/Text"), "+ 7");
    EXPECT_EQ(score(), 0);
    game().release();
    game().step(1);
    EXPECT_EQ(game().text("scoreText"), "1");
    // One of four layers is gone, hence 0.25.
    EXPECT_EQ(game().find("levelProgressImage").require<Image>().fill, 0.25F);
    EXPECT_FALSE(game().isVisible("JumpCoinItem"));

    holdToTheEnd();
    // 4 layers at 7 coins make 28 during the drop, and the win pays the same 28 again: 56 in all.
    EXPECT_EQ(coins(), 2 * 4 * 7) << "a cleared tower pays for every layer once more";
    // The pitch goes up by 0.25 a layer here. The second's rest after the first layer does not set
    // it back.
    EXPECT_THAT(heard[clips.layerBreak], ElementsAre(1.25F, 1.5F, 1.75F, 2));
    EXPECT_THAT(heard, UnorderedElementsAre(Key(clips.layerBreak), Key(clips.playerHit)))
        << "the win has no sound of its own";
}

TEST_F(Ball, HasAPackagedClipForEachOfItsMomentsThoughNoneIsPlayedForTheWin)
{
    for (const std::string_view clip :
         {clips.layerBreak, clips.layerBounce, clips.playerHit, clips.gameOver, clips.gameWin})
        playBallClip(clip);
    // The map has one entry per clip name, so this also fails if two of the moments share a clip.
    EXPECT_EQ(heard.size(), 5) << "a missing one is logged and not played";
}

TEST_F(Ball, FastTapsNeverBreakALayerTwice)
{
    std::vector<int> broken;
    ball().onPlayerDestructPlatform.add(
        [&](const Platform& layer) { broken.push_back(layer.platformIndex); });
    // From no time at all to three frames of holding, each with far more taps than there are
    // layers. The taps left over after the win must neither pay nor raise another event.
    for (const int framesDown : {0, 1, 2, 3}) {
        loadTower({6});
        broken.clear();
        const int before = coins();
        for (int tap = 0; tap < 60; ++tap) {
            game().press();
            game().release();
            game().press();
            game().step(framesDown / 60.0);
            game().release();
            game().frame();
        }
        // Each index turns up once and in falling order. A layer broken twice would show up as a
        // repeated number here and as extra coins below.
        EXPECT_THAT(broken, ElementsAre(5, 4, 3, 2, 1, 0));
        EXPECT_EQ(coins() - before, 2 * 6 * 100);
        EXPECT_THAT(takeEvents(), ElementsAre("won"));
    }
}

TEST_F(Ball, LettingGoJustAfterRunningIntoAnObstacleSavesItButANewPressKillsAtOnce)
{
    loadTower({2, 1});
    holdFor(2);
    // The second step is still within the 0.05 s of grace; the test below lets go one step later
    // and loses.
    releaseInStep(2);
    game().step(1);
    EXPECT_TRUE(ball().isPlaying());
    EXPECT_EQ(heard[clips.layerBounce].size(), 1);
    EXPECT_EQ(felt.back(), clips.longVibrationMillis);

    // Grace is given only to a finger that was already down when the ball met the obstacle, so
    // this press ends the run without any time passing.
    game().press();
    EXPECT_FALSE(ball().isPlaying());
    EXPECT_EQ(score(), 2);
}

TEST_F(Ball, LettingGoOnceTheGraceHasRunOutIsTooLate)
{
    loadTower({2, 1});
    holdFor(2);
    releaseInStep(3);
    game().step(1);
    EXPECT_FALSE(ball().isPlaying());
    EXPECT_THAT(takeEvents(), ElementsAre("game over"));
}

TEST_F(Ball, HoldingOnShattersItAndTheShardsGoAfterTwoSeconds)
{
    loadTower({2, 1});
    holdFor(2);
    game().step(0.1);
    EXPECT_THAT(takeEvents(), ElementsAre("game over"));
    EXPECT_EQ(heard[clips.gameOver].size(), 1);
    EXPECT_THAT(heard[clips.layerBounce], IsEmpty());
    EXPECT_FALSE(game().isVisible("playerTransform"));
    // The shards are looked for at 0.1 + 1.8 = 1.9 s and again at 2.2 s, on either side of their
    // two seconds.
    game().step(1.8);
    EXPECT_TRUE(game().isVisible("shard"));
    game().step(0.3);
    EXPECT_FALSE(game().isVisible("shard"));
}

TEST_F(Ball, ADeadOneTakesNoPress)
{
    loadTower({0, 1, 5});
    holdToTheEnd();
    // The ball has died on the top layer. Whether its segments are then tagged as obstacles or as
    // normal ones, a press must neither score nor raise a second "game over".
    for (const std::string_view below : {Platform::kObstacleTag, Platform::kNormalTag}) {
        for (Object* segment : tower().NextPlatform()->platformParts)
            segment->tag = below;
        game().press();
        game().step(0.5);
        game().release();
    }
    EXPECT_EQ(score(), 0);
    EXPECT_THAT(takeEvents(), ElementsAre("game over"));
}

TEST_F(Ball, TheTwentySecondLayerInARowSetsItOnFireUntilTheMeterHasDrained)
{
    loadTower({22, 99});
    holdFor(2);
    EXPECT_FALSE(game().isVisible("comboObject"));
    holdFor(1);
    EXPECT_TRUE(game().isVisible("comboObject"));
    // The meter starts with the third layer and gains 0.05 with each one: (3 - 2) * 0.05 here, and
    // (22 - 2) * 0.05 = 1 at the twenty-second, which lights the fire.
    EXPECT_FLOAT_EQ(meter(), 0.05F);
    holdFor(18);
    EXPECT_FALSE(ball().isOnFire());
    holdFor(1);
    EXPECT_TRUE(ball().isOnFire());

    game().step(1.9);
    // Only 22 layers are plain, so a score above 50 means that at least 29 obstacles were broken.
    EXPECT_GT(score(), 50) << "obstacles break";
    EXPECT_FALSE(game().isVisible("comboWarningObject"));
    game().step(0.5);
    EXPECT_TRUE(game().isVisible("comboWarningObject"));
    EXPECT_TRUE(ball().isPlaying());
    game().step(0.3);
    EXPECT_FALSE(game().isVisible("comboObject"));
    EXPECT_THAT(takeEvents(), ElementsAre("continue offer"));
    // Broken obstacles pay like other layers. The one the ball dies on pays nothing, and there is
    // no second payment because the tower was not cleared.
    EXPECT_EQ(coins(), 100 * score());
}

TEST_F(Ball, TheMeterDrainsWhileTheFingerIsUp)
{
    loadTower({30});
    game().play(12);
    game().step(0.5);
    // Twelve layers fill the meter to (12 - 2) * 0.05 = 0.5, and half a second takes off about
    // 0.2. At that rate the rest is gone within the next second.
    EXPECT_NEAR(meter(), 0.3, 0.04);
    game().step(1);
    EXPECT_FALSE(game().isVisible("comboObject"));
    EXPECT_THAT(heard[clips.layerBounce], IsEmpty()) << "there is no obstacle to bounce off";
}

TEST_F(Ball, OnlyTheFirstFingerCountsAndOneHeldOverALevelChangeLocksNothing)
{
    const Pointer second{5, {100, -300}};
    loadTower({50});
    game().press();
    // A second finger that comes and goes must not end the drop that the first one holds.
    input::press(second);
    input::release(second);
    game().step(0.5);
    EXPECT_TRUE(ball().isDropping());

    const int before = score();
    // The first finger stays down across the change. It must not start a drop in the new level,
    // but once lifted, the next press has to work as usual.
    controller().NextLevelButton();
    game().step(0.5);
    EXPECT_EQ(score(), before);
    game().release();
    game().play(1);
    EXPECT_EQ(score(), before + 1);
}

TEST_F(Ball, EachIdleLandingSplashesAlsoAfterAContinue)
{
    loadTower({0, 1});
    for (int life = 0; life < 2; ++life) {
        // Cleared for each life, so that the three landings are counted afresh after the continue.
        heard.clear();
        game().step(2.1);
        EXPECT_EQ(heard[clips.playerHit].size(), 3);
        EXPECT_TRUE(game().isVisible("platformsContainer/HitParticle"));
        holdToTheEnd();
        game().step(1);
        EXPECT_FALSE(game().isVisible("HitParticle"));
        controller().ContinueGame();
    }
}

TEST_F(Ball, VibratesNoFasterThanItsCooldownAndObeysBothSwitches)
{
    loadTower({10, 1});
    holdFor(10);
    // Ten layers break but only five vibrations are felt; the cooldown swallows the others.
    EXPECT_EQ(felt, std::vector(5, clips.shortVibrationMillis));

    settings::vibration(false);
    settings::volume(0);
    loadTower({10, 1});
    // The finger is still down from holdFor(). It is lifted before the records are cleared, so
    // that nothing from the first tower is counted.
    game().release();
    felt.clear();
    heard.clear();
    game().play(10);
    game().step(1);
    EXPECT_THAT(felt, IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Ball, TheCameraFollowsItDownAndStopsAboveTheGoal)
{
    const auto cameraY = [&] { return game().find("Main Camera").position.y; };
    loadTower({41});
    // The top layer has index 40 and layers are 0.5 apart, so it stands at 20. Ten layers later
    // the next one is index 30, at 15.
    EXPECT_THAT(cameraY(), FloatEq(20 + 0.45F + 2));
    game().play(10);
    game().step(2);
    EXPECT_NEAR(cameraY(), 15 + 0.45F + 2, 0.01);
    game().play();
    game().step(2);
    // Following the ball down to layer 0 would end at 0.45 + 2 = 2.45; the camera stops well above
    // that.
    EXPECT_NEAR(cameraY(), 4.9, 0.1);
}

TEST_F(Ball, ASkinThatDoesNotExistChangesNothing)
{
    expectError("modelskincontroller逻辑错误");
    auto& skins = *scene::findComponent<ModelSkinController>();
    for (const int index : {9, 10, -1})
        skins.SwithToModel(index);
    // Index 9 is a skin that exists, so only 10 and -1 log an error, and 9 stays the saved choice.
    EXPECT_EQ(log().errors().size(), 2);
    EXPECT_EQ(savedState()["GameData"]["ballSkin"], 9);
    EXPECT_TRUE(game().isVisible("_rootTf/guilian"));
    EXPECT_FALSE(game().isVisible("_rootTf/default"));
}

} // namespace
} // namespace tumblor::test

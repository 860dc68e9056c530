/*
 * Checks the tower itself: how many layers stand, how they are shaped and reused, and whether the
 * packaged levels can be won. Layers are handled through the tower's queue, which is topped up at
 * the bottom as the ball breaks them at the top, so tests look at both the queue and the visible
 * platforms. Other tests go through the level data, either by playing whole levels or by building
 * one-layer towers and watching them turn. The last two keep the number of objects and draw calls
 * within bounds.
 */
#include "engine/world/mesh_renderer.hpp"
#include "game/ball/ball_game.hpp"
#include "support/frames.hpp"

#include <set>
#include <span>

namespace tumblor::test {
namespace {

using namespace engine;
using testing::ElementsAre;

class Tower : public BallGame {
protected:
    /// The layers that are part of the tower, by their index.
    std::map<int, Platform*> standingLayers()
    {
        std::map<int, Platform*> layers;
        // Platforms that are not visible are left out. The map sorts by index, so its first entry
        // is the lowest standing layer, and two layers with the same index would make it too
        // small.
        for (Platform* layer : game().find("platformsContainer").getAll<Platform>())
            if (layer->object().isVisible())
                layers[layer->platformIndex] = layer;
        return layers;
    }

    /// Of two turns of the tower: the longest time for which a press would be safe, and whether any would
    /// not.
    std::pair<double, bool> watchTopLayer()
    {
        // Two turns are watched because a safe stretch may already be running when the watch
        // begins; in the second turn it is seen whole.
        const double seconds = 2 * 360 / controller().projectData.platformsRotationSpeed;
        int safeFrames = 0;
        int longest = 0;
        bool blocked = false;
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame, game().frame()) {
            // A true result from CheckPlatformGround() means a press would hit an obstacle, which
            // sets the count of safe frames in a row back to 0.
            safeFrames = ball().CheckPlatformGround(*tower().NextPlatform()) ? 0 : safeFrames + 1;
            blocked |= safeFrames == 0;
            longest = std::max(longest, safeFrames);
        }
        return {static_cast<double>(longest) / kFramesPerSecond, blocked};
    }
};

int countObjects(const Object& object)
{
    // Starts at 1 for the object itself, so a leaf counts as 1 and a parent with two leaves as 3.
    int count = 1;
    for (const Object* child : object.children())
        count += countObjects(*child);
    return count;
}

TEST_F(Tower, NineteenLayersStandAtATimeAndSwellAndNarrowOnTheWayDown)
{
    loadTower({21});
    const auto layers = standingLayers();
    ASSERT_EQ(layers.size(), 19);
    EXPECT_EQ(layers.begin()->first, 2);
    // Widths change by 0.03 a layer: up from 1.155 at index 20 to 1.305 at 15, then down to 1.275
    // at 14. At the same step index 2 is eleven steps below the peak though thirteen layers under
    // it, so the width has turned once more by then.
    for (const auto& [index, width] : {std::pair{20, 1.155F}, {15, 1.305F}, {14, 1.275F}, {2, 0.975F}}) {
        EXPECT_NEAR(layers.at(index)->object().scale.x, width, 1e-4) << index;
        EXPECT_FLOAT_EQ(layers.at(index)->object().worldPosition().y, 0.5F * static_cast<float>(index));
    }

    game().play(2);
    // Indices 1 and 0 have replaced the two broken layers. After that there is nothing left to add
    // and the queue shrinks.
    EXPECT_EQ(tower().PlatformsQueueCount(), 19);
    EXPECT_EQ(standingLayers().begin()->first, 0);
    game().play(1);
    EXPECT_EQ(tower().PlatformsQueueCount(), 18);
}

TEST_F(Tower, ALayerThatIsReusedInMidFlightIsWholeAndStaysSo)
{
    loadTower({19});
    std::vector<Vec3> places;
    for (const Object* segment : tower().NextPlatform()->platformParts)
        places.push_back(segment->position);
    game().play(10);
    // The ten broken layers are still flying when the tower is rebuilt. The wait that follows
    // gives any flight left running time to shift a segment or hide a layer.
    controller().ReplayLevel();
    game().step(1.5);

    EXPECT_EQ(standingLayers().size(), 19);
    for (const auto& [index, layer] : standingLayers())
        for (std::size_t i = 0; i < places.size(); ++i)
            ASSERT_EQ(layer->platformParts[i]->position, places[i]) << "layer " << index;
}

TEST_F(Tower, ASegmentsByteDecidesItsLookAndTagAndAnUnknownOneChangesNeither)
{
    Platform& layer = *tower().NextPlatform();
    const Material plain;
    const Material black{Color::rgb(0x000000)};
    const Color red = Color::rgb(0xFF0000);
    const Color blue = Color::rgb(0x0000FF);
    layer.Init(0, {0, 1, 0, 1}, red, 0, 1, plain, black);
    // The second call meets the marks of the first. Byte 1 turns segment 0 black and byte 0 turns
    // segment 1 blue, while the two 7s leave segment 2 red and segment 3 black.
    layer.Init(0, {1, 0, 7, 7}, blue, 0, 1, plain, black);

    const Color expected[] = {black.tint, blue, red, black.tint};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layer.platformParts[i]->require<MeshRenderer>().tint(), expected[i]) << i;
        EXPECT_EQ(layer.platformParts[i]->tag, expected[i] == black.tint ? "Obstacle" : "Untagged") << i;
    }
    // More bytes than the layer has segments are refused with an exception.
    EXPECT_THROW(layer.Init(0, std::vector<std::uint8_t>(99), red, 0, 1, plain, black), std::out_of_range);
    controller().ReplayLevel();
}

// Every level is made of the templates' layers, so this covers them all.
TEST_F(Tower, EveryLayerLeavesAPersonTimeToPressAndItsObstaclesPassUnderTheBall)
{
    constexpr double kFiveReactions = 1.25;
    ProjectData& tuning = controller().projectData;
    // Evaluated from the right: the step becomes 0, the minimum drops by the old step and the
    // maximum is set to the same value. Every layer then has one width, a step under the old
    // minimum.
    tuning.maxScaleValue = tuning.minScaleValue -= std::exchange(tuning.scaleStep, 0);

    auto& levels = controller().levelDatabase.levels;
    // Loops over a copy of the list, because levels[0] is replaced in the body while source still
    // refers to the original.
    for (const auto& source : std::vector(levels)) {
        // The set compares pointers, so a layer that a template uses many times is tested once.
        for (const auto& layer :
             std::set(source->levelPlatformsData.begin(), source->levelPlatformsData.end())) {
            SCOPED_TRACE(source->levelPlatformType.name + testing::PrintToString(layer->data));
            // The level is copied before its layers are replaced; changing it through the shared
            // pointer would empty the template being read.
            levels[0] = std::make_shared<Level>(*source);
            levels[0]->levelPlatformsData = {layer};
            loadLevel(0);
            ASSERT_EQ(layer->data.size(), tower().NextPlatform()->platformParts.size());
            const auto [safeSeconds, blocked] = watchTopLayer();
            EXPECT_GE(safeSeconds, kFiveReactions);
            // Obstacles must pass under the ball exactly when the layer has any. A layer that
            // never blocks despite its obstacles would make the safe time above meaningless.
            EXPECT_EQ(blocked, std::ranges::count(layer->data, LevelBytes::kObstacle) > 0);
        }
    }
}

TEST_F(Tower, ANewPlayersFirstTapOfALevelIsSafe)
{
    for (const int id : {0, 1, 2, 4, 5, 6, 8}) {
        const auto layers = controller().levelDatabase.GetLevel(id)->levelPlatformsData;
        // The top of the tower is the end of the list, so these are the first three layers the
        // ball meets.
        for (const auto& layer : std::span(layers).last(3))
            EXPECT_THAT(layer->data, testing::Each(LevelBytes::kNormal)) << "level " << id;
    }
}

TEST_F(Tower, GoodPlayWinsTheFirstLevelsAndLateOnes)
{
    for (const int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 41, 101}) {
        SCOPED_TRACE(id);
        loadLevel(id);
        // The score carries over between levels and indices start at 0: a next index of 20 means
        // 21 layers to come.
        const int total = score() + tower().NextPlatform()->platformIndex + 1;
        game().play();
        EXPECT_EQ(score(), total);
        if (id % 4 == 3)
            EXPECT_THAT(takeEvents(), ElementsAre("bonus level", "bonus won"));
        else
            EXPECT_THAT(takeEvents(), ElementsAre("won"));
    }
}

TEST_F(Tower, ALateLevelHasNoMoreObjectsThanAnEarlyOneOfItsShape)
{
    const auto objectsAfterPlaying = [&](int id, int layers) {
        loadLevel(id);
        game().play(layers);
        // Only layers that are still flying come on top of those that stand.
        EXPECT_LE(scene::root().getAll<Platform>().size(), 19 + 18) << "level " << id;
        // Counted after loading again, so each count is taken with a fresh tower, and what remains
        // different is what playing left behind.
        loadLevel(id);
        return countObjects(scene::root());
    };
    const int early = objectsAfterPlaying(4, 60);
    objectsAfterPlaying(1000, 300);
    EXPECT_EQ(objectsAfterPlaying(1001, 300), early);
}

TEST_F(Tower, AFrameOfPlayTakesFewDrawCalls)
{
    const TempFolder folder;
    const auto drawCalls = [&] { return game().shot(folder.path() / "frame.png"); };
    loadLevel(1000);
    game().step(0.7);
    // The lower bound rules out a frame in which nothing was drawn.
    EXPECT_THAT(drawCalls(), testing::AllOf(testing::Gt(0), testing::Le(20))) << "idle";
    loadTower({30, 99});
    // 28 layers are more than the 22 that set the ball on fire.
    holdFor(28);
    EXPECT_LE(drawCalls(), 20) << "on fire";
    holdToTheEnd();
    game().step(0.1);
    EXPECT_LE(drawCalls(), 20) << "shattered";
}

} // namespace
} // namespace tumblor::test

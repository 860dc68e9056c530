/*
 * Checks two visual effects outside the full game: an item flying along a curve, and a backdrop
 * repainted as a gradient by number keys. The flight is sampled before and after its landing; the
 * backdrop is rasterised and read at one pixel.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"
#include "game/shell/fly_in/combo.hpp"
#include "game/shell/start_up/bg_gradient_mult.hpp"
#include "support/captured_log.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>

namespace tumblor::test {
namespace {

using namespace engine;

TEST(Flight, FollowsItsCurveAndLandsOnTheEndOnce)
{
    Object& item = scene::add(Node("item").with<BezierMove>().with<Combo>());
    int landings = 0;
    // From the origin, where a direction cannot be blended.
    item.require<Combo>().StartAnimation(1, {0, 0, 0}, {400, 0, 0}, {400, 800, 0}, [&] { ++landings; });
    runSeconds(0.75);
    // These figures fit a quadratic curve with (400, 0) as its middle point: at t = 0.76, x = 400
    // * (1 - 0.24²) = 377 and y = 800 * 0.76² = 462.
    EXPECT_NEAR(item.position.x, 377, 5);
    EXPECT_NEAR(item.position.y, 462, 15);
    EXPECT_EQ(landings, 0);
    runSeconds(1);
    EXPECT_EQ(item.position, Vec3(400, 800, 0));
    EXPECT_EQ(landings, 1);
}

TEST(Flight, WithoutPointsLogsAnErrorAndNeverLands)
{
    const CapturedLog log;
    scene::create("item").add<BezierMove>().Move([] { ADD_FAILURE() << "landed"; });
    runSeconds(2);
    EXPECT_THAT(log.errors(), testing::ElementsAre("UtilsLog:: 没有初始化贝赛尔曲线的所有的路径点"));
}

TEST(GradientBackdrop, TheNumberKeysRepaintItInEachDirection)
{
    const Object& sky = scene::add(Node("sky").with<Image>().with<BgGradientMult>());
    EXPECT_EQ(sky.require<BgGradientMult>().GetColorByCurve(1), kWhite);

    // A quarter of the way across and half way up, from white to black along 3t² − 2t³.
    const std::pair<char32_t, int> greys[] = {
        {U'1', 255}, {U'2', 128}, {U'3', 215}, {U'4', 174}, {U'5', 174}};
    for (const auto& [key, grey] : greys) {
        input::pressKey(key);
        const Bitmap pixels = sky.require<Image>().sprite.picture()->rasterise(1);
        EXPECT_NEAR(pixels.at(pixels.width / 4, pixels.height / 2)[0], grey, 1) << static_cast<char>(key);
    }
}

} // namespace
} // namespace tumblor::test

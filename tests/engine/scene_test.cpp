/*
 * Tests the engine's scene from the outside: object hooks, messages, parents, templates, routines,
 * tweens, clips, the animator and the pool. Time moves only when a test runs frames, at 60 to the
 * second, so the expected positions and moments can be worked out exactly. Most order checks go
 * through one shared diary, which hooks, routines and callbacks write to and the tests compare
 * with the lines they expect.
 */
#include "engine/scene/animator.hpp"
#include "engine/scene/pool.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "support/captured_log.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include <thread>

namespace engine {
namespace {

using namespace tumblor::test;
using testing::ElementsAre;
using testing::IsEmpty;

// A test that compares the whole diary counts on finding it empty at its start.
std::vector<std::string> diary;

// Empties the diary as it answers, so the next check sees just what was written since.
std::vector<std::string> readDiary()
{
    return std::exchange(diary, {});
}

class Diarist : public Component {
    void note(const std::string& what) const { diary.push_back(object().name + " " + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    bool onMessage(std::string_view method, const std::string& text) override
    {
        note(std::string(method) + " " + text);
        return true;
    }
};

class Thrower : public Component {
    void onFrame() override { throw std::runtime_error("ouch"); }
};

Routine writeLater(float wait, std::string line)
{
    co_await seconds(wait);
    diary.push_back(line);
}

// The second wait begins when the first routine has ended, so the lines come after one and two
// seconds.
Routine writeTwice()
{
    co_await writeLater(1, "first");
    co_await writeLater(1, "second");
}

// The scene owns the object; the component merely serves as the owner of routines and tweens.
Component& newComponent()
{
    return scene::create("owner").add<Component>();
}

// A hidden object is created with the rest but enabled only when shown, and start waits for the
// next frame. Disabling follows a hide or destroy at once.
TEST(Scene, CallsTheHooksOverAnObjectsLife)
{
    Object& top = scene::add(Node("top", {Node("child").hidden().with<Diarist>()}).with<Diarist>());
    EXPECT_THAT(readDiary(), ElementsAre("top create", "child create", "top enable"));

    top.part("child").show();
    runFrames(1);
    EXPECT_THAT(readDiary(),
                ElementsAre("child enable", "top start", "child start", "top frame", "child frame"));

    top.hide();
    runFrames(1);
    top.show();
    EXPECT_THAT(readDiary(), ElementsAre("top disable", "child disable", "top enable", "child enable"));

    // The Ref turns empty as soon as destroy is called, although the destroy hook runs a frame
    // later.
    const Ref<Object> child = top.part("child");
    child->destroy();
    top.destroy();
    EXPECT_FALSE(child);
    EXPECT_THAT(readDiary(), ElementsAre("child disable", "top disable"));
    runFrames(1);
    EXPECT_THAT(readDiary(), ElementsAre("child destroy", "top destroy"));
    EXPECT_THAT(scene::root().children(), IsEmpty());
}

TEST(Scene, AnExceptionEndsOnlyItsOwnHook)
{
    const CapturedLog log;
    // The thrower comes first on the same object, so the diarist's entry proves that the frame
    // went on after the exception.
    scene::add(Node("a").with<Thrower>().with<Diarist>());
    runFrames(1);
    EXPECT_THAT(readDiary(), testing::Contains("a frame"));
    EXPECT_THAT(log.errors(), ElementsAre("Exception: ouch"));
}

TEST(Scene, DeliversAMessageFromAnotherThreadInTheNextFrame)
{
    scene::add(Node("box").hidden().with<Diarist>());
    readDiary();
    // The join makes sure that the message has been sent before the diary is found empty: it was
    // queued, not delivered on the sender's thread. Being hidden does not keep the box from
    // getting it.
    std::thread([] { scene::sendMessage("box", "ring", "twice"); }).join();
    EXPECT_THAT(diary, IsEmpty());
    runFrames(1);
    EXPECT_THAT(diary, ElementsAre("box ring twice"));
}

TEST(Scene, DrawsASmoothedObjectEvenlyBetweenPhysicsSteps)
{
    Object& mover = scene::add(Node("mover").smoothed());
    // 600 units in 10 seconds make 1 unit a frame. The position itself changes in physics steps,
    // so the even pace has to come from the matrix used for drawing.
    Tween(mover, 10, [&](float t) { mover.position.x = 600 * t; }).inPhysicsSteps();
    runFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = mover.drawnWorldMatrix()[3].x;
        runFrames(1);
        EXPECT_NEAR(mover.drawnWorldMatrix()[3].x - before, 1, 0.01);
    }
}

TEST(Scene, KeepsTheWorldPlaceOfAnObjectThatChangesParents)
{
    Object& turned = scene::add(Node("turned").at(1, 2, 3).turned({0, 90, 0}).scaled(2));
    Object& object = scene::add(Node("object").at(5, 6, 7));
    object.setParentInPlace(&turned);
    EXPECT_NEAR(glm::distance(object.worldPosition(), Vec3(5, 6, 7)), 0, 1e-4);
    // The offset from the new parent is (4, 4, 4). Undoing the quarter turn about y gives (-4, 4,
    // 4), and undoing the scale of 2 gives (-2, 2, 2).
    EXPECT_NEAR(glm::distance(object.position, Vec3(-2, 2, 2)), 0, 1e-4);
    // The object is already a child of turned, so this would close a loop.
    EXPECT_THROW(turned.setParent(&object), std::logic_error);
}

TEST(Scene, FindsTemplatesIgnoringCase)
{
    defineTemplate("Prefab/Card", [] { return Node(); });
    // The copy is named after the last part of the path as it was asked for, not as it was
    // defined.
    EXPECT_EQ(instantiate("prefab/CARD").name, "CARD(Clone)");
    EXPECT_THROW(instantiate("Prefab/Nothing"), std::runtime_error);
}

TEST(Routine, WaitsForOtherRoutinesAndStopsForGoodWhenHidden)
{
    const Component& owner = newComponent();
    const RoutineHandle handle = owner.run(writeTwice());
    // One frame short of the full second, so that the next frame is the one that ends the wait.
    runFrames(59);
    EXPECT_THAT(diary, IsEmpty());
    runFrames(1);
    EXPECT_THAT(diary, ElementsAre("first"));

    // Hiding ends the owner's routines, and showing it again does not bring them back.
    owner.hide();
    owner.show();
    runSeconds(2);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_THAT(diary, ElementsAre("first"));
}

TEST(Routine, TakesItsNextStepAtOnceWhenResumed)
{
    const RoutineHandle handle = newComponent().run(writeTwice());
    handle.suspend();
    runSeconds(5);
    EXPECT_THAT(diary, IsEmpty());
    // The first wait ran out during the suspension, so its line is written here without a frame.
    // The second wait starts now and still takes its full second.
    handle.resume();
    EXPECT_THAT(diary, ElementsAre("first"));
    runSeconds(1);
    EXPECT_THAT(diary, ElementsAre("first", "second"));
}

TEST(Routine, AnExceptionPassesUpThroughItsCallersIntoTheLog)
{
    const CapturedLog log;
    const auto outer = []() -> Routine {
        co_await over(1, [](float t) { t > 0.5F ? throw std::runtime_error("ouch") : void(); });
        diary.emplace_back("unreached");
    };
    newComponent().run(outer());
    runSeconds(2);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_THAT(log.errors(), ElementsAre("Exception: ouch"));
}

// Unlike a routine, a tween goes on while its owner is hidden.
TEST(Tween, EndsExactlyWhileHiddenButNotWhenKilledOrDestroyed)
{
    const Component& hidden = newComponent();
    const Component& destroyed = newComponent();
    float value = 0;
    // 0.33 seconds are 19.8 frames, and OutBack overshoots 1 on its way, so a value of exactly 1
    // shows that the last call gets the end itself and not the nearest frame's value.
    hidden.tween(0.33F, [&](float t) { value = t; }).eased(Ease::OutBack).then([] {
        diary.emplace_back("hidden");
    });
    hidden.after(0.1F, [] { diary.emplace_back("killed"); }).kill();
    destroyed.after(0.1F, [] { diary.emplace_back("destroyed"); });
    hidden.hide();
    destroyed.object().destroy();
    runSeconds(1);
    EXPECT_EQ(value, 1);
    EXPECT_THAT(diary, ElementsAre("hidden"));
}

TEST(Clip, MovesItsPartsHoldsAtTimeScaleZeroAndReturnsToTheSetupPose)
{
    const Clip open{"open", {{"lid", Channel::Y, {{0, 0}, {1, 100}}}}, false, {{0.25F, "creak"}}};
    Object& rig = scene::add(Node("rig", {Node("lid").at(0, 7)}).with<ClipPlayer>(open));
    auto& player = rig.require<ClipPlayer>();
    player.onEvent.add([](std::string_view name) { diary.emplace_back(name); });

    player.play("open");
    runSeconds(0.5);
    player.timeScale = 0;
    runSeconds(1);
    EXPECT_NEAR(rig.part("lid").position.y, 50, 0.1);
    EXPECT_THAT(diary, ElementsAre("creak"));

    player.setToSetupPose();
    // The setup pose is the 7 that the node was built with, not the clip's first key of 0.
    EXPECT_EQ(rig.part("lid").position.y, 7);
}

TEST(Animator, AParameterTakesOnlyATransitionOutOfThePlayingState)
{
    const auto state = [](const char* name) {
        return Clip{name, {{"", Channel::X, {{0, 0}, {1, 60}}}}, true};
    };
    Object& object = scene::add(Node("ball").with<Animator>(
        std::vector{state("up"), state("down")},
        std::vector<Animator::Transition>{{"up", "down", "held", true}, {"down", "up", "held", false}}));
    auto& animator = object.require<Animator>();
    animator.setBool("held", true);
    EXPECT_EQ(animator.playing(), "down");
    runFrames(10);
    animator.setBool("held", true);
    // Ten frames at 60 units a second give 10; a restart by the repeated setBool would have put x
    // back to 0. The only transition out of "down" wants held to be false.
    EXPECT_NEAR(object.position.x, 10, 0.01) << "the state must not start again";
    animator.setBool("held", false);
    EXPECT_EQ(animator.playing(), "up");
    EXPECT_THROW(animator.setBool("hold", true), std::runtime_error);
}

TEST(Pool, HandsOutFreeCopiesGrowsWhenThereIsNoneAndSkipsDestroyedOnes)
{
    Pool pool(
        "copy", [] { return Node(); }, 2);
    Object& first = pool.take();
    Object& second = pool.take();
    // Hiding a copy is what frees it, so the next take finds this one. The take after that finds
    // none free and makes a third.
    first.hide();
    EXPECT_EQ(&pool.take(), &first);
    EXPECT_NE(&pool.take(), &second);
    EXPECT_EQ(pool.objects().size(), 3);

    first.destroy();
    pool.returnAll();
    EXPECT_EQ(&pool.take(), &second);
    pool.destroyAll();
    runFrames(1);
    EXPECT_EQ(scene::find("copy"), nullptr);
}

} // namespace
} // namespace engine

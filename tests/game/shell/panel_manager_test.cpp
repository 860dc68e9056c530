/*
 * Checks how panels are opened, animated, closed and reused, on a bare layer with two small
 * templates instead of the full game. Opening goes through the manager's static loader, which
 * keeps the built panel in a map, lists its name as open and runs a setup callback. Tests step
 * time to points within the animations and read scale, position and parent. A button filling the
 * panel counts taps and so shows when a panel takes input.
 */
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/global.hpp"
#include "game/shell/animation_view_base.hpp"
#include "game/shell/panel_manager.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>

namespace tumblor::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Panels : public testing::Test {
protected:
    Panels()
    {
        // Templates are registered under "Prefab/", while the tests ask for plain "A" and "B"; the
        // loader adds the prefix.
        for (const char* name : {"Prefab/A", "Prefab/B"})
            defineTemplate(name, [this] {
                const auto counted = [this](Button& button) { button.onTap.add([this] { ++taps; }); };
                return Node("", {Node("main").fill().with<Button>().adjust<Button>(counted)})
                    .with<AnimationViewBase>();
            });
    }

    Object& open(const std::string& name, int effect)
    {
        PanelManager::load(name, effect, &layer, [this](Object&) { ++setups; });
        // The loader returns no panel here, so it is fetched from the map, where closed panels
        // also remain.
        return *PanelManager::savePanel.at(name);
    }

    static void tapCentre()
    {
        input::press({});
        input::release({});
    }

    // The manager below is taken from this object, so the layer must stay declared first: members
    // are initialised in the order of declaration.
    Object& layer = scene::add(Node("layer").with<Canvas>().with<PanelManager>());
    PanelManager& manager = layer.require<PanelManager>();
    int setups = 0;
    int taps = 0;
};

TEST_F(Panels, APopUpOpensOnceGrowsAndIsReusedAfterItHasClosed)
{
    Object& panel = open("A", PanelManager::kPopUp);
    // The second request for an open panel changes nothing: the setup callback has run once.
    open("A", PanelManager::kPopUp);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(panel.part("main").scale.x, 0);
    runSeconds(0.1);
    EXPECT_NEAR(panel.part("main").scale.x, 0.5, 0.01);
    runSeconds(0.1);
    EXPECT_EQ(panel.part("main").scale.x, 1);

    panel.require<AnimationViewBase>().CloseView();
    // The name leaves the list as soon as closing starts; the panel itself is detached after the
    // animation.
    EXPECT_THAT(PanelManager::panelNames, IsEmpty());
    runSeconds(0.2);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.parent(), nullptr);
    manager.close_eff(panel, false, [] { ADD_FAILURE() << "closed a second time"; });
    runSeconds(0.3);

    Object& other = open("B", PanelManager::kPopUp);
    EXPECT_EQ(&open("A", PanelManager::kPopUp), &panel);
    // A reopened panel goes to the end of the children, so it lies above the one opened before it.
    EXPECT_THAT(layer.children(), ElementsAre(&other, &panel));
    EXPECT_THAT(PanelManager::panelNames, ElementsAre("B", "A"));
}

TEST_F(Panels, AClosingPanelTakesNoTapsAndARequestCallsItBack)
{
    const std::pair<int, std::function<void(Object&)>> effects[] = {
        {PanelManager::kPopUp, [](Object& panel) { panel.require<AnimationViewBase>().CloseView(); }},
        {PanelManager::kFromRight, [&](Object& panel) { manager.closeRight(panel); }},
        {PanelManager::kFromBottom, [&](Object& panel) { manager.closeBottom(panel); }},
    };
    for (const auto& [effect, close] : effects) {
        SCOPED_TRACE(effect);
        taps = 0;
        const std::string name = effect == PanelManager::kPopUp ? "A" : "B";
        Object& panel = open(name, effect);
        runSeconds(0.3);
        close(panel);
        // Two frames in, the panel is still sliding or shrinking, and a tap in the centre must not
        // reach its button.
        runFrames(2);
        tapCentre();
        EXPECT_EQ(taps, 0);

        open(name, effect);
        // Half a second is longer than the 0.2 s a close takes, so a close that was not cancelled
        // would have detached the panel by now.
        runSeconds(0.5);
        EXPECT_EQ(panel.parent(), &layer);
        EXPECT_EQ(panel.position, Vec3(0));
        tapCentre();
        EXPECT_EQ(taps, 1);

        close(panel);
        runSeconds(0.2);
        EXPECT_FALSE(panel.isVisible());
        EXPECT_THAT(layer.children(), IsEmpty());
    }
}

TEST_F(Panels, ASlideThatAnotherPanelStopsEndsInPlaceAndItsOwnCloseTurnsItRound)
{
    Object& first = open("A", PanelManager::kFromRight);
    runSeconds(0.1);
    EXPECT_NEAR(first.position.x, 540, 1);

    Object& second = open("B", PanelManager::kFromRight);
    // Opening a second panel cuts the first slide short, and the first must jump to its end
    // position instead of stopping half way at 540.
    EXPECT_EQ(first.position.x, 0);
    runSeconds(0.1);
    manager.closeRight(second);
    runSeconds(0.1);
    // The slide is turned at about 540, half way in. Going back out to 1080 takes 0.2 s, so after
    // 0.1 s the panel is at 540 + 270 = 810.
    EXPECT_NEAR(second.position.x, 810, 1);
}

TEST_F(Panels, AMissingTemplateIsAnErrorAndDoesNotCountAsOpen)
{
    // A failed lookup in the fixture's map would throw std::out_of_range, which is no
    // std::runtime_error, so this error must come from the loader.
    EXPECT_THROW(open("Nothing", PanelManager::kPopUp), std::runtime_error);
    EXPECT_THAT(PanelManager::panelNames, IsEmpty());
}

TEST_F(Panels, AnUnknownEffectAttachesAndSetsUpButShowsNothing)
{
    const Object& panel = open("A", 4);
    EXPECT_EQ(panel.parent(), &layer);
    EXPECT_EQ(setups, 1);
    EXPECT_FALSE(panel.isVisible());
}

} // namespace
} // namespace tumblor::test

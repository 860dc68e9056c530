/*
 * Opens and closes panels and plays the motion in between. load takes a panel from savePanel or
 * builds it, lists its name, attaches it to its layer, starts the effect and then runs the setup.
 * Closing removes the name at once, but hides and detaches the panel only when its effect ends.
 * Running effects are kept in openings_ and closings_, so that a later call for the same panel can
 * stop them.
 */
#include "game/shell/panel_manager.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/global.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"

#include <algorithm>

namespace tumblor {
namespace {

using namespace engine;

constexpr float kEffectSeconds = 0.2F;
constexpr Vec3 kInPlace{0};
/// Pop-ups and panels sliding in from the right are flattened to a depth of 0.
constexpr Vec3 kFlat{1, 1, 0};
constexpr Vec3 kBelowScreen{0, -kScreenSize.y, 0};

/// Takes the object's position or scale from where it is to the target.
Routine glide(const Ref<Object>& object, Vec3 Pose::*property, Vec3 target)
{
    const Vec3 start = (*object).*property;
    // Copies are captured because glide returns before the effect has run. The start is read at
    // the call, so callers set it first: from scale 0 to 1, t = 0.25 gives 0.25.
    return over(kEffectSeconds, [=](float t) { (*object).*property = start * (1 - t) + target * t; });
}

void putAway(Object& panel)
{
    // Detached rather than destroyed, since savePanel still refers to the panel for its next
    // opening.
    panel.hide();
    panel.setParent(nullptr);
}

Routine popOut(Ref<Object> panel, Ref<Object> main, PanelManager::Callback callback)
{
    co_await glide(main, &Pose::scale, Vec3(0));
    // Done before the callback, so that a callback which opens the same panel again is not undone.
    putAway(*panel);
    if (callback)
        callback();
}

Routine slideIn(Ref<Object> panel)
{
    co_await glide(panel, &Pose::position, kInPlace);
    Global::openClick();
}

Routine slideInAfterLayout(Ref<Object> panel)
{
    co_await endOfFrame();
    co_await slideIn(panel);
}

Routine slideOut(Ref<Object> panel, Vec3 target)
{
    co_await glide(panel, &Pose::position, target);
    Global::openClick();
    putAway(*panel);
}

Object& mainOf(const Object& panel)
{
    Object* main = panel.find("main");
    if (!main)
        throw std::runtime_error("the pop-up " + panel.name + " has no \"main\"");
    return *main;
}

Object& savedPanel(const std::string& name)
{
    if (const auto saved = PanelManager::savePanel.find(name); saved != PanelManager::savePanel.end())
        return *saved->second;
    Object& panel =
        scene::add(loadTemplate("Prefab/" + name)().named(name + std::string(kCloneSuffix)).hidden());
    PanelManager::savePanel.emplace(name, panel);
    return panel;
}

} // namespace

void PanelManager::onCreate()
{
    Global::PanelManager = this;
}

void PanelManager::load(const std::string& name, int type, Object* node, const Setup& callback)
{
    if (std::ranges::count(panelNames, name) > 0)
        return;
    UtilsLog::log(name);
    const Ref<PanelManager> manager = Global::PanelManager;
    Object& layer = node ? *node : Ref(Global::GameCtr)->object();
    // Listed only once it is built, so that a missing template does not count as open.
    Object& panel = savedPanel(name);
    panelNames.push_back(name);
    // The parent must be set before the effect starts, because beginOpening stretches the panel
    // with fillParent.
    panel.setParent(&layer);
    manager->openPanel(panel, type);
    if (callback)
        callback(panel);
}

void PanelManager::openPanel(Object& panel, int type)
{
    if (type == kPopUp)
        open_eff(panel);
    else if (type == kFromRight)
        openRight(panel);
    else if (type == kFromBottom)
        openBottom(panel);
}

void PanelManager::open_eff(Object& panel)
{
    Object& main = mainOf(panel);
    // beginOpening resets position and scale, so an effect's starting values are set after it and
    // before glide reads them.
    beginOpening(panel);
    panel.scale = kFlat;
    main.scale = Vec3(0);
    openEffRoutine = start(openings_, panel, glide(main, &Pose::scale, Vec3(1)));
}

void PanelManager::close_eff(Object& panel, bool /*isDes*/, Callback callback)
{
    // A panel without a parent is not on show; the callback is not run then.
    if (!panel.parent())
        return;
    Object& main = mainOf(panel);
    beginClosing(panel);
    start(closings_, panel, popOut(panel, main, std::move(callback)));
}

void PanelManager::openRight(Object& panel)
{
    cutShort(openRightRoutine, panel);
    beginOpening(panel);
    panel.scale = kFlat;
    panel.position = {kScreenSize.x, 0, 0};
    openRightRoutine = start(openings_, panel, slideIn(panel));
}

void PanelManager::closeRight(Object& panel, bool /*hide*/)
{
    cutShort(openRightRoutine, panel);
    beginClosing(panel);
    start(closings_, panel, slideOut(panel, {panel.rect().size().x, 0, 0}));
}

void PanelManager::openBottom(Object& panel)
{
    cutShort(openBottomRoutine, panel);
    beginOpening(panel);
    panel.position = kBelowScreen;
    openBottomRoutine = start(openings_, panel, slideInAfterLayout(panel));
}

void PanelManager::closeBottom(Object& panel, bool /*hide*/)
{
    cutShort(openBottomRoutine, panel);
    beginClosing(panel);
    start(closings_, panel, slideOut(panel, kBelowScreen));
}

int PanelManager::panelCount() const
{
    return Ref(Global::HeadCtr)->panelCount();
}

void PanelManager::beginOpening(Object& panel)
{
    stopEffects(openings_, panel);
    // A closing effect left running would hide and detach the reopened panel at its end.
    stopEffects(closings_, panel);
    panel.locked = false;
    panel.fillParent();
    panel.position = kInPlace;
    panel.scale = Vec3(1);
    panel.show();
}

void PanelManager::beginClosing(Object& panel)
{
    stopEffects(openings_, panel);
    panel.locked = true;
    // Taken off the list as the closing starts, so that load can reopen a panel still on its way
    // out. The suffix must be the one that savedPanel adds.
    std::erase_if(panelNames,
                  [&](const std::string& name) { return name + std::string(kCloneSuffix) == panel.name; });
}

/// One panel at a time slides in from each side. Another one that is still on its way arrives at once.
void PanelManager::cutShort(const Effect& slideIn, const Object& nextPanel)
{
    // A panel that is itself closing keeps its place, so that slideOut starts from where the
    // opening had got to.
    if (slideIn.routine.isRunning() && slideIn.panel.get() != &nextPanel)
        slideIn.panel->position = kInPlace;
    // Once stopped, the slide does not reach its own openClick; the slide that the caller starts
    // next makes that call.
    slideIn.routine.stop();
}

void PanelManager::stopEffects(std::vector<Effect>& effects, const Object& panel)
{
    for (const Effect& effect : effects)
        if (effect.panel.get() == &panel)
            effect.routine.stop();
    // This also drops the finished effects of other panels, which keeps the list from growing.
    std::erase_if(effects, [](const Effect& effect) { return !effect.routine.isRunning(); });
}

PanelManager::Effect PanelManager::start(std::vector<Effect>& effects, Object& panel, Routine routine)
{
    Effect effect{panel, run(std::move(routine))};
    effects.push_back(effect);
    return effect;
}

} // namespace tumblor

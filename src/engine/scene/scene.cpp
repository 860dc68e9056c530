/*
 * Moves a tree of objects through its frames with the help of flat lists of running components and
 * smoothed objects. Changes to the tree only mark these lists as stale; startNewcomers rebuilds
 * them from the visible tree and makes the pending onStart calls before callRunning goes through a
 * hook. Destroyed objects wait in a list of their own and are released last in the frame, which
 * keeps the plain pointers valid until then.
 */
#include "engine/scene/scene.hpp"

#include "engine/scene/scene_access.hpp"
#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "engine/system/timers.hpp"

#include <fmt/core.h>

#include <utility>

namespace engine {
namespace {

// Plain pointers are safe in these lists: nothing is freed before the end of the frame.
std::vector<Component*> running;
std::vector<Object*> smoothed;
std::vector<std::shared_ptr<Object>> doomed;
// Starts out true so that the first pass builds the lists.
bool listsAreStale = true;
bool hasNewcomers = false;

double timeSinceStep = 0;
bool inPhysicsStep = false;
bool inBackground = false;

} // namespace

Object& SceneAccess::root()
{
    // Never destroyed: the game's static state points into the scene until the process ends.
    static const auto* const instance = [] {
        auto* object = new std::shared_ptr(std::make_shared<Object>("Scene"));
        (*object)->inScene_ = (*object)->visible_ = true;
        return object;
    }();
    return **instance;
}

void SceneAccess::noteChange()
{
    listsAreStale = true;
}

void SceneAccess::removeAtEndOfFrame(Object& object)
{
    doomed.push_back(object.shared_from_this());
}

void SceneAccess::add(const std::shared_ptr<Object>& object, Object& parent)
{
    parent.adopt(object);
    object->enterScene();
    // A destroyed parent stays in the tree until the frame ends and can still be given children,
    // which then have to go with it.
    if (parent.destroyed_)
        object->destroy();
}

void SceneAccess::listRunning(Object& object)
{
    if (object.poseBeforeStep_)
        smoothed.push_back(&object);
    for (const auto& component : object.components_) {
        if (component->running_) {
            running.push_back(component.get());
            hasNewcomers |= !component->started_;
        }
    }
    // Only visible children are walked, so whatever lies below a hidden object drops out of both
    // lists.
    object.forEachVisibleChild(listRunning);
}

void SceneAccess::refreshLists()
{
    if (!std::exchange(listsAreStale, false))
        return;
    running.clear();
    smoothed.clear();
    listRunning(root());
}

void SceneAccess::startNewcomers()
{
    // An onStart may bring up further components, so this repeats until a rebuild finds no
    // newcomer. If A's onStart shows B, the lists become stale, the next refreshLists finds B not
    // started, and another round runs. Setting started_ before the call means that an onStart that
    // throws is not tried again.
    for (refreshLists(); std::exchange(hasNewcomers, false); refreshLists())
        for (Component* component : running)
            if (component->running_ && !std::exchange(component->started_, true))
                log::guarded([component] { component->onStart(); });
}

void SceneAccess::callRunning(void (Component::*hook)())
{
    startNewcomers();
    // Checked again because an earlier hook in this same pass may have stopped the component.
    for (Component* component : running)
        if (component->running_)
            log::guarded([&] { (component->*hook)(); });
}

void SceneAccess::runPhysicsStep()
{
    startNewcomers();
    // This comes before any hook of the step can move the objects, as they are drawn between their
    // poses before and after it.
    for (Object* object : smoothed)
        object->skipSmoothing();
    inPhysicsStep = true;
    beginRoutineTick(Tick::PhysicsStep);
    callRunning(&Component::onPhysicsStep);
    advanceTweens(Tick::PhysicsStep, clock::kPhysicsStep);
    resumeRoutines(Tick::PhysicsStep);
    inPhysicsStep = false;
}

void SceneAccess::removeDestroyed()
{
    // An onDestroy may destroy more objects. They land in the emptied list, not in the one being
    // walked, and the next round takes them.
    while (!doomed.empty()) {
        for (const auto& top : std::exchange(doomed, {})) {
            if (!top->inScene_)
                continue; // it went with an object above it
            std::vector<Object*> objects;
            top->listTree(objects);
            for (Object* object : objects) {
                // Clearing this also makes a second entry for the same object, or one for an
                // object below it, be skipped above.
                object->inScene_ = false;
                for (const auto& component : object->components_)
                    log::guarded([&] { component->onDestroy(); });
            }
            std::erase(top->parent_->children_, top);
        }
        // Without this the next pass would walk pointers to components that have been freed.
        listsAreStale = true;
    }
}

void SceneAccess::runFrame()
{
    // The tick begins before any other work, so a routine that starts waiting for the next frame
    // in onFrame, say, is not resumed by the resumeRoutines call further down in the same frame.
    beginRoutineTick(Tick::Frame);
    startNewcomers();
    timers::run();

    // Unused time carries over. If a step were 0.02 s, 0.05 s would give two steps and leave 0.01
    // s, which stepFraction then reports as 0.5.
    for (timeSinceStep += clock::frameTime(); timeSinceStep >= clock::kPhysicsStep;
         timeSinceStep -= clock::kPhysicsStep)
        runPhysicsStep();

    callRunning(&Component::onFrame);
    advanceTweens(Tick::Frame, clock::frameTime());
    resumeRoutines(Tick::Frame);
    callRunning(&Component::onLateFrame);
    resumeRoutines(Tick::EndOfFrame);
    removeDestroyed();
}

void SceneAccess::setPaused(bool paused)
{
    refreshLists();
    for (Component* component : running)
        log::guarded([&] { component->onPause(paused); });
}

bool SceneAccess::deliver(Object& target, std::string_view method, const std::string& text)
{
    // By index, since onMessage may add components to the target. The first one that takes the
    // message ends the search.
    for (std::size_t i = 0; i < target.components_.size(); ++i)
        if (target.components_[i]->onMessage(method, text))
            return true;
    return false;
}

namespace scene {

Object& add(const Node& tree, Object* parent)
{
    SceneAccess::add(tree.object().shared_from_this(), parent ? *parent : root());
    return tree.object();
}

Object& create(std::string_view name, Object* parent)
{
    return add(Node(name), parent);
}

Object& root()
{
    return SceneAccess::root();
}

Object* find(std::string_view path)
{
    return root().search(path);
}

void runFrame(double seconds)
{
    clock::advance(seconds);
    SceneAccess::runFrame();
}

float stepTime()
{
    return inPhysicsStep ? clock::kPhysicsStep : clock::frameTime();
}

float stepFraction()
{
    return static_cast<float>(timeSinceStep / clock::kPhysicsStep);
}

void setPaused(bool paused)
{
    // Repeating the current state tells the components nothing; only a change gets through.
    if (std::exchange(inBackground, paused) != paused)
        SceneAccess::setPaused(paused);
}

bool isPaused()
{
    return inBackground;
}

void sendMessage(std::string objectName, std::string method, std::string text)
{
    // The strings are moved into the call, and the name is looked up when it runs, so the target
    // may still be created or renamed in between.
    timers::post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        Object* target = find(objectName);
        if (!target || !SceneAccess::deliver(*target, method, text))
            log::warning(fmt::format("nobody takes the message {}.{}", objectName, method));
    });
}

} // namespace scene
} // namespace engine

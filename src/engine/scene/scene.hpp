#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

/// The app's one scene, and the frame loop that moves it.
namespace engine::scene {

/// Puts a tree of objects into the scene: first every onCreate runs, top down, then every onEnable.
Object& add(const Node& tree, Object* parent = nullptr);

/// A new, empty object.
Object& create(std::string_view name, Object* parent = nullptr);

/// Has the objects at the top of the scene as its children.
Object& root();

/// The first object of that name or path anywhere, hidden or not.
Object* find(std::string_view path);

/// The first such component anywhere, hidden or not.
template <class T>
T* findComponent()
{
    const std::vector<T*> all = root().getAll<T>();
    return all.empty() ? nullptr : all.front();
}

/// One frame, `seconds` after the last: timers, the physics steps that are due, the frame hooks, tweens and
/// routines, and last the removal of what was destroyed.
void runFrame(double seconds);

/// The length of the physics step while one is running, else that of the frame.
float stepTime();

/// How far this frame lies between the last physics step and the next, from 0 to 1.
float stepFraction();

/// Tells every running component that the app has gone to the background, or come back.
void setPaused(bool paused);
bool isPaused();

/// How native code answers: in the next frame, the object of that name gets the text through its components'
/// onMessage. Any thread may call this.
void sendMessage(std::string objectName, std::string method, std::string text);

} // namespace engine::scene

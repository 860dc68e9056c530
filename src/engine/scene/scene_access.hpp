#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// The frame loop's way into objects and components. Only the scene's own files use it.
class SceneAccess {
public:
    /// The invisible parent of the objects at the top of the scene.
    static Object& root();

    /// Something has started or stopped running, or moved in the tree.
    static void noteChange();
    static void removeAtEndOfFrame(Object& object);

    static void add(const std::shared_ptr<Object>& object, Object& parent);
    static void runFrame();
    static void setPaused(bool paused);
    static bool deliver(Object& target, std::string_view method, const std::string& text);

private:
    static void listRunning(Object& object);
    static void refreshLists();
    static void startNewcomers();
    static void callRunning(void (Component::*hook)());
    static void runPhysicsStep();
    static void removeDestroyed();
};

} // namespace engine

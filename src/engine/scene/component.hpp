#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/tween.hpp"

namespace engine {

/// A look or a behaviour of an object. It lives as long as its object, and the scene calls its hooks. An
/// exception ends only the hook that threw it.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet known in the constructor.
    Object& object() const { return *object_; }

    /// The object of that name or path below this one, or its component. Throws when there is none.
    template <class T = Object>
    T& part(std::string_view path) const
    {
        return object_->part<T>(path);
    }

    /// Shows or hides its object.
    void setActive(bool active) const { object_->setActive(active); }
    void show() const { object_->show(); }
    void hide() const { object_->hide(); }

    /// Switches only this component's frame and physics hooks, as hiding its object would.
    void setEnabled(bool enabled);
    /// Enabled, on a visible object.
    bool isRunning() const { return running_; }

    /// Runs the routine up to its first wait. It goes on until it ends or this object is hidden.
    RoutineHandle run(Routine routine) const { return startRoutine(*object_, std::move(routine)); }

    /// Calls `step` with a fraction that goes from 0 to 1, also while hidden, unless this object is
    /// destroyed.
    Tween tween(float seconds, Tween::Step step) const { return {*object_, seconds, std::move(step)}; }

    /// Runs the action later, also while hidden, unless this object is destroyed.
    Tween after(float seconds, Tween::Action action) const
    {
        return tween(seconds, {}).then(std::move(action));
    }

protected:
    /// Its object has entered the scene, visible or not, together with everything below it.
    virtual void onCreate() {}
    /// Each time it becomes visible.
    virtual void onEnable() {}
    /// Once, before the first frame or physics step in which it is visible.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    /// After every onFrame, tween and routine of the frame.
    virtual void onLateFrame() {}
    /// Each time it is hidden, also on the way to being destroyed.
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// The app has gone to the background, or come back.
    virtual void onPause(bool /*paused*/) {}
    /// A message from scene::sendMessage; answers whether it knows the method.
    virtual bool onMessage(std::string_view /*method*/, const std::string& /*text*/) { return false; }

private:
    friend class Object;
    friend class SceneAccess;

    void create();
    void refreshRunning();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};

} // namespace engine

#pragma once

#include "engine/scene/ease.hpp"
#include "engine/scene/tick.hpp"

#include <functional>
#include <memory>

namespace engine {

class Object;
struct TweenTask;

/// A value on its way from 0 to 1, and the handle to it; dropping the handle does not stop it. It runs also
/// while its owner is hidden, and ends silently when the owner is destroyed. An empty handle does nothing.
class Tween {
public:
    using Step = std::function<void(float)>;
    using Action = std::function<void()>;

    Tween() = default;
    /// Takes its first step in the next tick, and its last with exactly 1.
    Tween(Object& owner, float seconds, Step step);

    /// Ease::Linear unless this says otherwise.
    Tween eased(Ease kind) const;
    /// Moves on once per physics step instead of once per frame.
    Tween inPhysicsSteps() const;
    /// What happens after the last step.
    Tween then(Action action) const;

    /// Stops it where it is; its `then` action does not run.
    void kill() const;
    /// Neither completed nor killed.
    bool isRunning() const;

private:
    std::weak_ptr<TweenTask> task_;
};

/// For the frame loop.
void advanceTweens(Tick tick, float seconds);

} // namespace engine

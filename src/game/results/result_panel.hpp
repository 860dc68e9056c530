#pragma once

#include "foundation/delayed_process.hpp"
#include "game/shell/animation_view_base.hpp"

#include <functional>

namespace engine {
class ClipPlayer;
class Image;
class Text;
} // namespace engine

namespace tumblor {

/// A pop-up that waits for things: for its own timed steps, and for rewarded videos.
class ResultPanel : public AnimationViewBase {
protected:
    using Action = std::function<void()>;

    /// Runs the action after the delay, unless another one is scheduled first.
    void schedule(int milliseconds, Action action);

    /// The action as a video's callback. The answer can take seconds, and is dropped if the player has left
    /// the panel by then: acting on it would pay twice, skip a level or revive a ball that is alive.
    Action whileOpen(Action action) const;

private:
    DelayedProcess delayedProcess;
};

} // namespace tumblor

/*
 * Advances values over time for the frame loop. The shared list owns the tasks, while a Tween
 * holds only a weak pointer, so its calls do nothing once the task has been swept out. Both kinds
 * of tick go through the same list, but only the frame tick sweeps it.
 */
#include "engine/scene/tween.hpp"

#include "engine/scene/ref.hpp"
#include "engine/system/log.hpp"

namespace engine {

struct TweenTask {
    Ref<Object> owner;
    float duration;
    Tween::Step step;
    Tween::Action action;
    Ease easing = Ease::Linear;
    Tick tick = Tick::Frame;
    float elapsed = 0;
    bool ended = false;

    bool isOver() const { return ended || !owner; }

    void advance(float seconds)
    {
        elapsed += seconds;
        // A duration of 0 is complete at the first advance, so the division below is never reached
        // with it.
        const bool complete = elapsed >= duration - kTimeTolerance;
        // Set before the calls, so that a kill made from within step is not overwritten. If the
        // last step throws, the tween is over all the same and its action does not run.
        ended = complete;
        if (step)
            step(complete ? 1 : ease(easing, elapsed / duration));
        if (complete && action)
            action();
    }
};

namespace {

/// Never destroyed, like the scene that the tweens point into.
std::vector<std::shared_ptr<TweenTask>>& tasks()
{
    static auto* instance = new std::vector<std::shared_ptr<TweenTask>>;
    return *instance;
}

} // namespace

Tween::Tween(Object& owner, float seconds, Step step)
    : task_(tasks().emplace_back(std::make_shared<TweenTask>(TweenTask{owner, seconds, std::move(step)})))
{
}

Tween Tween::eased(Ease kind) const
{
    if (const auto task = task_.lock())
        task->easing = kind;
    return *this;
}

Tween Tween::inPhysicsSteps() const
{
    if (const auto task = task_.lock())
        task->tick = Tick::PhysicsStep;
    return *this;
}

Tween Tween::then(Action action) const
{
    if (const auto task = task_.lock())
        task->action = std::move(action);
    return *this;
}

void Tween::kill() const
{
    if (const auto task = task_.lock())
        task->ended = true;
}

bool Tween::isRunning() const
{
    const auto task = task_.lock();
    return task && !task->isOver();
}

void advanceTweens(Tick tick, float seconds)
{
    // By index, and only those that were there before: a step may start further tweens.
    for (std::size_t i = 0, count = tasks().size(); i < count; ++i) {
        // The reference outlasts growth of the list, because the list holds pointers and the task
        // itself does not move.
        TweenTask& task = *tasks()[i];
        if (task.tick == tick && !task.isOver())
            log::guarded([&] { task.advance(seconds); });
    }
    if (tick == Tick::Frame)
        std::erase_if(tasks(), [](const auto& task) { return task->isOver(); });
}

} // namespace engine

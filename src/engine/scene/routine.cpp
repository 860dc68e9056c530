/*
 * Runs coroutines as tasks in one shared list, started by startRoutine and moved on by the frame
 * loop. A coroutine that waits records in its task which handle to resume, at which tick and after
 * how long; resumeRoutines then resumes those that are due. A routine that awaits another shares
 * its task with it, so only the innermost one is resumed, and its end hands control back to its
 * caller. Tasks that are over stay listed until the sweep at the end of the frame.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/ref.hpp"
#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"

#include <array>

namespace engine {

/// A started routine and what it is waiting for.
struct RoutineTask {
    RoutineTask(Object& startedOn, Routine started)
        : routine(std::move(started)), innermost(routine.handle_), owner(startedOn),
          timesHidden(startedOn.timesHidden())
    {
        // The promise keeps a plain pointer to this task, so the task must not move in memory.
        routine.handle_.promise().task = this;
    }

    bool isOver() const
    {
        // An owner hidden and shown again between two steps looks visible, and only the changed
        // count reveals it. The test of the Ref comes first because using an empty one throws.
        return stopped || routine.handle_.done() || !owner || !owner->isVisible() ||
               owner->timesHidden() != timesHidden;
    }

    void step()
    {
        stepping = true;
        innermost.resume();
        stepping = false;
        if (routine.handle_.done())
            log::guarded([this] { routine.await_resume(); });
    }

    Routine routine;
    std::coroutine_handle<> innermost;
    Ref<Object> owner;
    unsigned timesHidden;
    Wait wait;
    std::uint64_t waitingSinceTick = 0;
    bool stopped = false;
    bool suspended = false;
    bool stepping = false;
};

namespace {

/// Never destroyed, like the scene that the routines point into.
std::vector<std::shared_ptr<RoutineTask>>& tasks()
{
    static auto* instance = new std::vector<std::shared_ptr<RoutineTask>>;
    return *instance;
}

std::uint64_t& tickNumber(Tick tick)
{
    static std::array<std::uint64_t, 3> numbers{};
    return numbers.at(static_cast<std::size_t>(tick));
}

} // namespace

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) const
{
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
}

void Routine::await_resume() const
{
    if (handle_.promise().failure)
        std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) const
{
    RoutineTask& task = *waiting.promise().task;
    task.innermost = waiting;
    task.wait = *this;
    task.waitingSinceTick = tickNumber(tick);
}

Routine over(float duration, std::function<void(float)> step)
{
    float elapsed = 0;
    // With a duration of 0 the loop is skipped, so nothing is divided by 0 and only the final
    // step(1) is made.
    while (elapsed < duration - kTimeTolerance) {
        step(elapsed / duration);
        co_await nextFrame();
        elapsed += clock::frameTime();
    }
    step(1);
}

bool RoutineHandle::isRunning() const
{
    const auto task = task_.lock();
    return task && !task->isOver();
}

void RoutineHandle::stop() const
{
    if (const auto task = task_.lock())
        task->stopped = true;
}

void RoutineHandle::suspend() const
{
    if (const auto task = task_.lock())
        task->suspended = true;
}

void RoutineHandle::resume() const
{
    const auto task = task_.lock();
    // The stepping flag keeps a routine that resumes itself from re-entering a coroutine that is
    // already running.
    if (task && std::exchange(task->suspended, false) && !task->isOver() && !task->stepping)
        task->step();
}

RoutineHandle startRoutine(Object& owner, Routine routine)
{
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    tasks().push_back(task);
    task->step();
    return RoutineHandle(task);
}

void beginRoutineTick(Tick tick)
{
    ++tickNumber(tick);
}

void resumeRoutines(Tick tick)
{
    if (tick == Tick::EndOfFrame)
        beginRoutineTick(tick);

    // By index: a step may start further routines.
    for (std::size_t i = 0; i < tasks().size(); ++i) {
        RoutineTask& task = *tasks()[i];
        // A wait begun during the current tick carries its number and is left for the next one. A
        // suspended task is skipped before the subtraction below, so its waiting time stands
        // still.
        if (task.wait.tick != tick || task.waitingSinceTick == tickNumber(tick) || task.suspended ||
            task.isOver())
            continue;
        // A wait of 0 seconds is due at once; one of 1 second, in frames of 0.25, is due at the
        // fourth.
        task.wait.seconds -= clock::frameTime();
        if (task.wait.seconds <= kTimeTolerance)
            task.step();
    }
    if (tick == Tick::EndOfFrame)
        std::erase_if(tasks(), [](const auto& task) { return task->isOver(); });
}

} // namespace engine

#pragma once

#include "engine/scene/tick.hpp"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Object;
struct RoutineTask;

/// A function that takes several frames: a coroutine that waits with `co_await nextFrame()`, `seconds(1)` or
/// another routine. Start one with Component::run. Take its arguments by value: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        auto final_suspend() noexcept
        {
            struct BackToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Handle ended) noexcept
                {
                    return ended.promise().caller;
                }
            };
            return BackToCaller{};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct RoutineTask;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine waits for.
struct [[nodiscard]] Wait : std::suspend_always {
    Tick tick = Tick::Frame;
    float seconds = 0;

    void await_suspend(Routine::Handle waiting) const;
};

inline Wait nextFrame()
{
    return {{}, Tick::Frame};
}

inline Wait nextPhysicsStep()
{
    return {{}, Tick::PhysicsStep};
}

inline Wait endOfFrame()
{
    return {{}, Tick::EndOfFrame};
}

inline Wait seconds(float duration)
{
    return {{}, Tick::Frame, duration};
}

/// Calls `step` once a frame with the fraction of the time that has passed, the last time with exactly 1.
Routine over(float duration, std::function<void(float)> step);

/// Controls a routine that has been started. An empty one, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool isRunning() const;
    void stop() const;
    /// Holds it where it is.
    void suspend() const;
    /// Lets a suspended routine take its next step at once, however long it still had to wait.
    void resume() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

/// Runs the routine up to its first wait. It goes on until it ends or the owner is hidden.
RoutineHandle startRoutine(Object& owner, Routine routine);

/// For the frame loop: a routine that begins to wait during a tick goes on in the next such tick.
void beginRoutineTick(Tick tick);
void resumeRoutines(Tick tick);

} // namespace engine

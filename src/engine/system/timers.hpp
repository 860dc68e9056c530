#pragma once

#include <functional>
#include <memory>

/// Work that the frame loop does on behalf of code that is not part of the scene.
namespace engine::timers {

/// Runs the action in the first frame at or after `seconds` from now on clock::now().
void after(double seconds, std::function<void()> action);

/// Runs the action at the start of the next frame. Any thread may call this.
void post(std::function<void()> action);

/// Runs a function at the start of every frame for as long as it lives; it may be destroyed from inside it.
class Poll {
public:
    explicit Poll(std::function<void()> work);

private:
    std::shared_ptr<std::function<void()>> work_;
};

/// Runs the posted actions, the polls and the timers that are due. The frame loop calls this.
void run();

} // namespace engine::timers

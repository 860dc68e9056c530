#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tumblor {

/// Holds at most one pending delay, whose callback is told exactly once whether it elapsed or was cancelled.
/// A holder that is destroyed takes its delay with it, unheard, so a callback may refer to the holder's
/// owner.
class DelayedProcess {
public:
    /// How an arming ended.
    struct Result {
        std::string request; ///< The caller's tag.
        std::string response;
        bool IsSuccess = false;
        std::optional<std::string> ex; ///< Why it did not elapse.
    };

    using ExcuteMethod = std::function<void(const Result&)>;

    /// The delay that ends only by being cancelled.
    static constexpr int kForever = -1;

    DelayedProcess() = default;
    DelayedProcess(const DelayedProcess&) = delete;
    DelayedProcess& operator=(const DelayedProcess&) = delete;

    /// Cancels the pending delay and starts another. A delay of 0 elapses, and a negative one fails, at once.
    void SetTimeout(int milliseconds, ExcuteMethod callback, Result result);
    void SetTimeout(int milliseconds, ExcuteMethod callback);

    /// Tells the pending callback, now, that it was cancelled; too late once the delay has run out.
    void Cancel();

    /// A delay with no holder, which nothing can cancel.
    static void detached(int milliseconds, ExcuteMethod callback, Result result);

private:
    struct Arming;

    std::shared_ptr<Arming> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

namespace Utils {

/// Runs the action after the delay. Nothing can cancel it, so it must not refer to what may be gone by then.
void delayRun(int milliseconds, std::string tag, std::function<void()> action);

} // namespace Utils
} // namespace tumblor

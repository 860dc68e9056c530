/*
 * Runs callbacks after a delay and keeps the state of each delay in a shared Arming. The holder
 * and the timer's closure both own it, so it outlasts a holder that has let go of it or armed
 * another. Whichever of the timer and Cancel ends it first takes the callback, and the other finds
 * none.
 */
#include "foundation/delayed_process.hpp"

#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "engine/system/timers.hpp"

#include <limits>
#include <utility>

namespace tumblor {

// A callback that is still set has not been told yet. For kForever endsAt stays infinite, so
// Cancel is never too late.
struct DelayedProcess::Arming {
    ExcuteMethod callback;
    Result result;
    double endsAt = std::numeric_limits<double>::infinity();

    /// Tells the callback how it ended, unless it has been told.
    void finish(std::optional<std::string> failure = {})
    {
        // Emptied before the call, so that a callback which cancels or re-arms its own holder is
        // not called a second time.
        if (const ExcuteMethod waiting = std::exchange(callback, nullptr)) {
            result.IsSuccess = !failure;
            result.ex = std::move(failure);
            engine::log::guarded([&] { waiting(result); });
        }
    }
};

void DelayedProcess::SetTimeout(int milliseconds, ExcuteMethod callback, Result result)
{
    Cancel();
    const auto arming = std::make_shared<Arming>(Arming{std::move(callback), std::move(result)});
    pending_ = arming;
    if (milliseconds == 0) {
        arming->finish();
    } else if (milliseconds > 0) {
        const double seconds = milliseconds / 1000.0;
        arming->endsAt = engine::clock::now() + seconds;
        engine::timers::after(seconds, [arming, holder = std::weak_ptr(alive_)] {
            if (!holder.expired())
                arming->finish();
        });
    } else if (milliseconds != kForever) {
        arming->finish("A delay cannot be negative.");
    }
}

void DelayedProcess::SetTimeout(int milliseconds, ExcuteMethod callback)
{
    SetTimeout(milliseconds, std::move(callback), {});
}

void DelayedProcess::Cancel()
{
    const auto arming = std::exchange(pending_, nullptr);
    // With 250 ms armed at 10.0, a Cancel at 10.1 reports failure, while one at 10.25 or later
    // leaves the timer to report success.
    if (arming && engine::clock::now() < arming->endsAt)
        arming->finish("The delay was cancelled.");
}

void DelayedProcess::detached(int milliseconds, ExcuteMethod callback, Result result)
{
    // The callback owns the holder, which so lasts exactly until the callback has run.
    const auto holder = std::make_shared<DelayedProcess>();
    // Holder, arming and callback own each other in a ring, which finish breaks by taking the
    // callback out.
    holder->SetTimeout(
        milliseconds, [holder, callback = std::move(callback)](const Result& ended) { callback(ended); },
        std::move(result));
}

void Utils::delayRun(int milliseconds, std::string tag, std::function<void()> action)
{
    const auto runIfElapsed = [action = std::move(action)](const DelayedProcess::Result& result) {
        if (result.IsSuccess)
            action();
    };
    DelayedProcess::detached(milliseconds, runIfElapsed, {.request = std::move(tag)});
}

} // namespace tumblor

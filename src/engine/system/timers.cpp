/*
 * Holds deferred work in one process-wide record, which run() works through once per call: posted
 * actions, then living polls, then due timers. Only the posted list has a mutex, so timers and
 * polls must stay on the thread that calls run().
 */
#include "engine/system/timers.hpp"

#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::timers {
namespace {

using Action = std::function<void()>;

/// Sixty frames of 1/60 s have to count as a second, whatever the rounding.
constexpr double kTolerance = 1e-6;

struct Pending {
    std::multimap<double, Action> timed;
    std::vector<std::weak_ptr<Action>> polls;
    std::mutex postedMutex;
    std::vector<Action> posted;
};

/// Never destroyed: the actions hold objects whose destructors may come back here.
Pending& pending()
{
    static auto* instance = new Pending;
    return *instance;
}

// Swaps the list out under the lock and lets the actions run after it is released; an action that
// posts again therefore does not deadlock, and its new action waits for the next run().
std::vector<Action> takePosted()
{
    const std::lock_guard lock(pending().postedMutex);
    return std::exchange(pending().posted, {});
}

std::vector<Action> takeDue()
{
    auto& timed = pending().timed;
    std::vector<Action> due;
    while (!timed.empty() && timed.begin()->first <= clock::now() + kTolerance)
        due.push_back(std::move(timed.extract(timed.begin()).mapped()));
    return due;
}

} // namespace

void after(double seconds, Action action)
{
    pending().timed.emplace(clock::now() + seconds, std::move(action));
}

void post(Action action)
{
    const std::lock_guard lock(pending().postedMutex);
    pending().posted.push_back(std::move(action));
}

Poll::Poll(Action work) : work_(std::make_shared<Action>(std::move(work)))
{
    pending().polls.push_back(work_);
}

void run()
{
    for (const Action& action : takePosted())
        log::guarded(action);

    std::erase_if(pending().polls, [](const auto& poll) { return poll.expired(); });
    // The loop walks a copy, since a poll may create others. lock() keeps the function alive while
    // it destroys its own Poll.
    for (const auto& poll : std::vector(pending().polls))
        if (const auto work = poll.lock())
            log::guarded(*work);

    for (const Action& action : takeDue())
        log::guarded(action);
}

} // namespace engine::timers

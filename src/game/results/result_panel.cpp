/*
 * Gives pop-ups a delayed step, which logs when it is cancelled, and a guard for callbacks that
 * may arrive late.
 */
#include "game/results/result_panel.hpp"

#include "foundation/utils_log.hpp"

namespace tumblor {

void ResultPanel::schedule(int milliseconds, Action action)
{
    delayedProcess.SetTimeout(milliseconds, [this, action = std::move(action)](const auto& delay) {
        if (delay.IsSuccess)
            action();
        else
            UtilsLog::log(object().name + ": a timed step was cancelled");
    });
}

ResultPanel::Action ResultPanel::whileOpen(Action action) const
{
    // The number of hides marks this opening: captured as 2, it no longer matches after a close
    // and reopening.
    return [panel = engine::Ref<engine::Object>(object()), opening = object().timesHidden(),
            action = std::move(action)] {
        if (panel && !panel->locked && panel->timesHidden() == opening)
            action();
    };
}

} // namespace tumblor

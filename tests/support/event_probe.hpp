#pragma once

#include "foundation/events/notificationcenter.hpp"

namespace tumblor::test {

/// Counts the posts of an event that has no argument, and may do something at each.
class EventProbe : public Listener {
public:
    explicit EventProbe(std::string_view event, std::function<void()> action = {})
        : action_(std::move(action))
    {
        listen("hear", event);
    }

    Handlers handlers() const override { return {{"hear", &EventProbe::hear}}; }

    int count = 0;

private:
    void hear()
    {
        ++count;
        if (const auto action = action_)
            action();
    }

    std::function<void()> action_;
};

} // namespace tumblor::test

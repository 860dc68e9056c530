#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A list of handlers, called in the order in which they were added. Handlers may be added and removed while
/// it is being raised.
template <class... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    /// Adds a handler; `owner` is only a name by which to remove it again.
    void add(Handler handler, const void* owner = nullptr)
    {
        slots_.push_back({std::make_shared<Handler>(std::move(handler)), owner});
    }

    void remove(const void* owner)
    {
        std::erase_if(slots_, [owner](const Slot& slot) { return slot.owner == owner; });
    }

    void clear() { slots_.clear(); }

    void operator()(Arguments... arguments) const
    {
        for (const Slot& slot : std::vector(slots_))
            (*slot.handler)(arguments...);
    }

private:
    struct Slot {
        std::shared_ptr<Handler> handler;
        const void* owner;
    };

    std::vector<Slot> slots_;
};

} // namespace engine

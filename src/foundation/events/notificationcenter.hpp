#pragma once

#include "foundation/events/event_id.hpp"
#include "foundation/events/listener.hpp"

#include <map>
#include <memory>
#include <optional>

namespace tumblor {

/// The hub between all parts of the game: a post calls, at once and in the order of registration, the named
/// handler of every listener that registered for the event.
class Notificationcenter {
public:
    static Notificationcenter& getInstance();

    /// Registers, without checking for duplicates or for the handler.
    void addObjToList(Listener& listener, std::string_view method, std::string_view event);

    /// Removes that registration for every object of the listener's class.
    void removeObjFormList(const Listener& listener, std::string_view method, std::string_view event);

    /// Posts. A handler that is missing, does not fit the arguments or throws ends the post with an
    /// exception.
    void onNotification(std::string_view event, const Arguments& arguments = {});

    static std::optional<Handler> getMethodFormObj(const Listener& listener, std::string_view method);

    /// A new object of a class that `addClass` has named, or null.
    std::unique_ptr<Listener> getObjFormObjName(std::string_view className) const;

    template <class Class>
    void addClass(std::string className)
    {
        factories_[std::move(className)] = [] { return std::make_unique<Class>(); };
    }

private:
    friend class Listener;

    struct Record {
        Listener* obj; ///< Null once the listener is destroyed.
        std::string method;
        std::string evt;
    };

    Notificationcenter() = default;
    void forget(const Listener& listener);

    std::vector<Record> objlist;
    int runningPosts_ = 0;
    std::map<std::string, std::function<std::unique_ptr<Listener>()>, std::less<>> factories_;
};

/// Posts an event without an argument.
void notify(std::string_view event);

/// Posts an event with one argument, whose type has to be the one that the handlers take.
template <class Argument>
void notify(std::string_view event, Argument argument)
{
    constexpr bool isText =
        std::is_same_v<Argument, const char*> || std::is_same_v<Argument, std::string_view>;
    Arguments arguments(1);
    arguments[0].emplace<std::conditional_t<isText, std::string, Argument>>(std::move(argument));
    Notificationcenter::getInstance().onNotification(event, arguments);
}

/// A post as a record, for a caller that wants to keep one.
struct Notification {
    int Type = 0;
    Arguments Params;
    Listener* Target = nullptr;
};

} // namespace tumblor

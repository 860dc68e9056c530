/*
 * Keeps one list of records, each with a listener, a method name and an event name, and calls the
 * matching ones in list order when an event is posted. The method is looked up by name at each
 * delivery, so a misspelt one shows up only then, as an exception. A handler may post again or
 * destroy listeners during a post, which is why the records of a destroyed listener are at first
 * only emptied.
 */
#include "foundation/events/notificationcenter.hpp"

#include "engine/system/log.hpp"
#include "foundation/type_name.hpp"
#include "foundation/utils_log.hpp"

#include <fmt/format.h>

namespace tumblor {
namespace {

/// Counts a post for as long as it runs, however it ends.
class RunningPost {
public:
    // Nested posts each add one, so the count is back at 0 only when the outermost has ended.
    explicit RunningPost(int& count) : count_(++count) {}
    ~RunningPost() { --count_; }

private:
    int& count_;
};

// A handler that is missing or does not fit the arguments throws, which ends the post before later
// records are reached.
void deliver(Listener& listener, std::string_view method, std::string_view event, const Arguments& arguments)
{
    const auto handler = Notificationcenter::getMethodFormObj(listener, method);
    if (!handler)
        engine::log::info("有空的");

    // Only the number of arguments: a reply may hold what has no place in a log.
    const std::string_view found = handler ? method : "";
    const std::string owner = typeName(typeid(listener));
    if (arguments.empty())
        UtilsLog::log(fmt::format("NotificationCenter:methodNoData={} obj={} event:{}", found, owner, event));
    else
        UtilsLog::log(fmt::format("NotificationCenter:method={} obj={} data=[{}] event:{}", found, owner,
                                  arguments.size(), event));

    if (!handler)
        throw std::logic_error(fmt::format("{} has no handler {}", owner, method));
    (*handler)(listener, arguments);
}

} // namespace

Notificationcenter& Notificationcenter::getInstance()
{
    // Never destroyed: static listeners come here when they are.
    static auto* instance = new Notificationcenter;
    return *instance;
}

void Notificationcenter::addObjToList(Listener& listener, std::string_view method, std::string_view event)
{
    engine::log::info(typeName(typeid(listener)));
    // Duplicates are kept: the same record added twice makes the handler run twice for each post.
    objlist.push_back({&listener, std::string(method), std::string(event)});
}

void Notificationcenter::removeObjFormList(const Listener& listener, std::string_view method,
                                           std::string_view event)
{
    auto removed = std::erase_if(objlist, [&](const Record& record) {
        // An emptied record has no object whose type could be asked for, so obj is tested first.
        return record.obj && typeid(*record.obj) == typeid(listener) && record.method == method &&
               record.evt == event;
    });
    for (; removed > 0; --removed)
        engine::log::info("remove  ok");
}

void Notificationcenter::onNotification(std::string_view event, const Arguments& arguments)
{
    const RunningPost running(runningPosts_);
    // By position, because handlers add and remove records.
    for (std::size_t position = 0; position < objlist.size(); ++position) {
        // The size is read anew each round, so a record that a handler adds for this event is
        // still reached by the same post.
        if (objlist[position].obj && objlist[position].evt == event) {
            // A copy stays whole during the call, even if the handler adds records and objlist
            // moves its storage.
            const Record record = objlist[position];
            deliver(*record.obj, record.method, event, arguments);
        }
    }
}

std::optional<Handler> Notificationcenter::getMethodFormObj(const Listener& listener, std::string_view method)
{
    for (Handler& handler : listener.handlers())
        if (handler.name() == method)
            return std::move(handler);
    return std::nullopt;
}

std::unique_ptr<Listener> Notificationcenter::getObjFormObjName(std::string_view className) const
{
    const auto found = factories_.find(className);
    return found == factories_.end() ? nullptr : found->second();
}

void Notificationcenter::forget(const Listener& listener)
{
    // Records emptied during a post stay in the list, passed over by posts and removals, until a
    // later forget finds no post running.
    for (Record& record : objlist)
        if (record.obj == &listener)
            record.obj = nullptr;
    // Closing the gaps under a running post would make it skip somebody else.
    if (runningPosts_ == 0)
        std::erase_if(objlist, [](const Record& record) { return !record.obj; });
}

void notify(std::string_view event)
{
    Notificationcenter::getInstance().onNotification(event);
}

} // namespace tumblor

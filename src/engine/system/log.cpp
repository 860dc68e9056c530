/*
 * Writes each line to standard error while echoing is on, then hands it to the registered handlers
 * on the calling thread. Writers and listeners share one list of handler pointers, guarded by one
 * recursive mutex.
 */
#include "engine/system/log.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine::log {
namespace {

struct Audience {
    std::recursive_mutex mutex; // a listener may itself write a line
    std::vector<const Listener::Handler*> handlers;
};

/// Never destroyed, so that static objects can still log while the process ends.
Audience& audience()
{
    static auto* instance = new Audience;
    return *instance;
}

std::atomic<bool> echoing = true;

void write(Level level, std::string_view prefix, std::string_view text)
{
    if (echoing) {
        // The prefix goes to standard error alone, since handlers get the level and the bare text.
        const std::string line = std::string(prefix).append(text) + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    const std::lock_guard lock(audience().mutex);
    // Looping over a copy keeps the iteration valid when a handler creates a listener, which then
    // hears from the next line on.
    for (const auto* handler : std::vector(audience().handlers))
        (*handler)(level, text);
}

} // namespace

void info(std::string_view text)
{
    write(Level::Info, "", text);
}

void warning(std::string_view text)
{
    write(Level::Warning, "[warning] ", text);
}

void error(std::string_view text)
{
    write(Level::Error, "[error] ", text);
}

void exception(const std::exception& failure)
{
    error(std::string(kExceptionPrefix) + failure.what());
}

void setEcho(bool echo)
{
    echoing = echo;
}

Listener::Listener(Handler handler) : handler_(std::move(handler))
{
    const std::lock_guard lock(audience().mutex);
    audience().handlers.push_back(&handler_);
}

Listener::~Listener()
{
    // Waits for a write under way on another thread, which may be calling this handler.
    const std::lock_guard lock(audience().mutex);
    std::erase(audience().handlers, &handler_);
}

} // namespace engine::log

#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The one log: every line goes to standard error and to the listeners. Any thread may write to it.
namespace engine::log {

enum class Level { Info, Warning, Error };

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);

/// Whether lines are also written to standard error. They are, unless a test or a benchmark says no.
void setEcho(bool echo);

/// Hears every line for as long as it lives, on the thread that wrote the line.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler handler_;
};

constexpr std::string_view kExceptionPrefix = "Exception: ";

/// Logs an exception that ended a handler, as an error with that prefix.
void exception(const std::exception& failure);

/// Runs a handler so that an exception ends only that handler.
template <class Work>
void guarded(Work&& work)
{
    try {
        work();
    } catch (const std::exception& failure) {
        exception(failure);
    }
}

} // namespace engine::log

/*
 * Gathers log lines through a listener that lives as long as the object, and keeps errors a second
 * time in a list of their own. One mutex guards both lists, for the listener as well as the
 * readers.
 */
#pragma once

#include "engine/system/log.hpp"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace tumblor::test {

/// Everything that is logged while it lives.
class CapturedLog {
public:
    std::vector<std::string> lines() const
    {
        // The copy is made under the lock, so the caller can walk through it while more lines
        // arrive.
        const std::lock_guard lock(mutex_);
        return lines_;
    }

    std::vector<std::string> errors() const
    {
        const std::lock_guard lock(mutex_);
        return errors_;
    }

    /// How many lines hold the text.
    int count(std::string_view text) const
    {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    bool has(std::string_view text) const { return count(text) > 0; }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    // Has to stay the last member: it is then built after the mutex and lists that its callback
    // uses, and destroyed before them.
    engine::log::Listener listener_{[this](engine::log::Level level, std::string_view text) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(text);
        if (level == engine::log::Level::Error)
            errors_.emplace_back(text);
    }};
};

} // namespace tumblor::test

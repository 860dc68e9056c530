#pragma once

#include "foundation/value.hpp"

#include <concepts>
#include <string>
#include <string_view>

/// The game's debug log: every line begins with "UtilsLog:: ".
namespace tumblor::UtilsLog {

void log(std::string_view text);
void logError(std::string_view text);

/// A text as it is, nothing for the missing value, anything else as compact JSON.
std::string describe(const Value& value);

// Templates, so that a literal is taken for a text and not for a value.

template <std::same_as<Value> V>
void log(const V& value)
{
    log(describe(value));
}

template <std::same_as<Value> V>
void logError(const V& value)
{
    isMissing(value) ? log("") : logError(describe(value));
}

} // namespace tumblor::UtilsLog

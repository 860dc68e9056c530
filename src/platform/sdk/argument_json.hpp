#pragma once

#include "foundation/value.hpp"
#include "platform/sdk/records.hpp"

// Maps and lists as the SDK plugin takes them: compact JSON in plain ASCII.
namespace tumblor {

/// Escapes in upper case (\u00E9); a double in its general form, with ".0" if it would look whole.
std::string valueJson(const Value& value);
std::string valueJson(const TextMap& texts);

/// Escapes in lower case (\u00e9).
std::string plainJson(const TextMap& texts);

/// An object with one list of numbers.
std::string numbersJson(std::string_view key, const std::vector<int>& numbers);

} // namespace tumblor

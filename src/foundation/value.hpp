#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tumblor {

/// A loose value: missing (null), a boolean, a whole number, a double, a text, a list, or a map that keeps
/// its keys in order. Reading one takes only this header; making or holding one takes <nlohmann/json.hpp>.
using Value = nlohmann::ordered_json;

/// The missing value.
const Value& missing();
bool isMissing(const Value& value);

/// Whether the value is a map that has the key, whatever is under it.
bool has(const Value& map, std::string_view key);

/// The value under a key; throws when there is no such key.
const Value& field(const Value& map, std::string_view key);

/// The value under a key, or the missing value.
const Value& optionalField(const Value& map, std::string_view key);

/// The elements of a list; throws for anything else.
const std::vector<Value>& elements(const Value& list);

/// The keys of a map, in order; throws for anything else.
std::vector<std::string> keysOf(const Value& map);

// The conversions give 0, "" or false for a missing value, round halves to even, parse texts, and throw for
// what does not convert or does not fit.

std::int16_t toShort(const Value& value);
int toInt(const Value& value);
std::int64_t toLong(const Value& value);
float toFloat(const Value& value);
double toDouble(const Value& value);
bool toBool(const Value& value);

/// A text as it is, a number in its general form, "True" or "False", a list or a map as JSON.
std::string toText(const Value& value);

std::vector<int> toIntList(const Value& list);

/// Throws for malformed JSON, for JSON that nests deeper than 64 levels, and for an object of more than
/// 10,000 members.
Value parseJson(std::string_view text);

/// How many times parseJson has compared two keys of a map, on this thread. A key given again costs about one
/// comparison however many keys came before it, and so reading takes time in proportion to the text.
std::size_t keyComparisons();

/// Compact JSON: keys in their order, integers as integers, doubles with a decimal point.
std::string toJson(const Value& value);

} // namespace tumblor

#pragma once

#include <string>
#include <string_view>

// The SDK's records, and lists of them, as JSON. Both functions exist for the types that travel that way.
namespace tumblor {

/// Skips unknown keys, leaves missing fields as they start and takes a null for an absent text, list or
/// record, in a list too. Throws for malformed JSON and for a value that does not fit its field.
template <class Record>
Record decodeRecord(std::string_view json);

/// Writes every field, in the order of declaration.
template <class Record>
std::string encodeRecord(const Record& record);

} // namespace tumblor

#pragma once

#include "foundation/value.hpp"

/// Loose values as maps and lists. Each conversion takes the thing itself or its JSON text, and throws for
/// anything else, the missing value included.
namespace tumblor::Utils {

/// A value that can be changed is converted in place, so a change to the result is a change to it.
Value& getDictionaryFromObj(Value& value);
Value getDictionaryFromObj(const Value& value);
Value& getArrayListFromObj(Value& value);
Value getArrayListFromObj(const Value& value);

/// A map, in its own order, with every value converted to an integer, a double or a boolean.
Value getDictionaryFrom(const Value& value);
Value getDictionaryDoubleFrom(const Value& value);
Value getDictionaryBoolFrom(const Value& value);

/// The value under the key, or the missing value.
const Value& safeGetObjectFromDic(const Value& map, std::string_view key);

/// Lays a map over another in place, as `mergeFrom` does; throws unless both are maps.
void mergeInto(Value& to, const Value& from);

/// A new map: `from` laid over `to`, maps by key and lists by index, where a null changes nothing. Logs and
/// returns the missing value unless both are maps.
Value mergeFrom(const Value& to, const Value& from);

} // namespace tumblor::Utils

#include "foundation/value.hpp"

#include "foundation/numbers.hpp"
#include "foundation/strings.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace tumblor {
namespace {

const Value* lookUp(const Value& map, std::string_view key)
{
    if (!map.is_object())
        return nullptr;
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &*found;
}

[[noreturn]] void refuse(const Value& value, const char* wanted)
{
    throw std::invalid_argument(std::string("expected ") + wanted + ", found " + value.type_name());
}

template <class Narrow, class Wide>
Narrow narrowed(Wide value)
{
    if (!std::in_range<Narrow>(value))
        throw std::out_of_range(std::to_string(value) + " does not fit the integer type");
    return static_cast<Narrow>(value);
}

} // namespace

const Value& missing()
{
    static const Value null;
    return null;
}

bool isMissing(const Value& value)
{
    return value.is_null();
}

bool has(const Value& map, std::string_view key)
{
    return lookUp(map, key) != nullptr;
}

const Value& field(const Value& map, std::string_view key)
{
    if (const Value* value = lookUp(map, key))
        return *value;
    throw std::out_of_range("no key \"" + std::string(key) + '"');
}

const Value& optionalField(const Value& map, std::string_view key)
{
    const Value* value = lookUp(map, key);
    return value ? *value : missing();
}

const std::vector<Value>& elements(const Value& list)
{
    if (!list.is_array())
        refuse(list, "a list");
    return list.get_ref<const Value::array_t&>();
}

std::vector<std::string> keysOf(const Value& map)
{
    if (!map.is_object())
        refuse(map, "a map");
    std::vector<std::string> keys;
    for (const auto& entry : map.items())
        keys.push_back(entry.key());
    return keys;
}

std::int16_t toShort(const Value& value)
{
    return narrowed<std::int16_t>(toLong(value));
}

int toInt(const Value& value)
{
    return narrowed<int>(toLong(value));
}

std::int64_t toLong(const Value& value)
{
    if (value.is_number_unsigned())
        return narrowed<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return parseLong(value.get_ref<const std::string&>());
    return roundToLong(toDouble(value));
}

float toFloat(const Value& value)
{
    return static_cast<float>(toDouble(value));
}

double toDouble(const Value& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return parseDouble(value.get_ref<const std::string&>());
    if (value.is_structured())
        refuse(value, "a number");
    return value.is_boolean() && value.get<bool>() ? 1 : 0;
}

bool toBool(const Value& value)
{
    if (!value.is_string())
        return toDouble(value) != 0;
    const std::string word = upperCase(trim(value.get_ref<const std::string&>()));
    if (word != "TRUE" && word != "FALSE")
        refuse(value, "true or false");
    return word == "TRUE";
}

std::string toText(const Value& value)
{
    switch (value.type()) {
    case Value::value_t::null: return "";
    case Value::value_t::string: return value.get<std::string>();
    case Value::value_t::boolean: return boolText(value.get<bool>());
    case Value::value_t::number_float: return generalText(value.get<double>());
    default: return toJson(value);
    }
}

std::vector<int> toIntList(const Value& list)
{
    std::vector<int> numbers;
    for (const Value& element : elements(list))
        numbers.push_back(toInt(element));
    return numbers;
}

std::string toJson(const Value& value)
{
    // One stray byte in a text must not make the whole state unsavable.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

} // namespace tumblor

#include "foundation/utils/maps.hpp"

#include "foundation/utils_log.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tumblor::Utils {
namespace {

Value shaped(const Value& value, Value::value_t shape)
{
    Value result = value.is_string() ? parseJson(value.get_ref<const std::string&>()) : value;
    if (result.type() != shape)
        throw std::invalid_argument(std::string("expected a JSON ") + Value(shape).type_name() + ", found " +
                                    result.type_name());
    return result;
}

Value& shapeInPlace(Value& value, Value::value_t shape)
{
    if (value.type() != shape)
        value = shaped(value, shape);
    return value;
}

template <class Element>
Value typedMap(const Value& value, Element (*convert)(const Value&))
{
    Value map = getDictionaryFromObj(value);
    for (Value& element : map)
        element = convert(element);
    return map;
}

void merge(Value& to, const Value& from);

void mergeMaps(Value& to, const Value& from)
{
    for (const auto& [key, value] : from.items())
        merge(to[key], value);
}

void mergeLists(Value& to, const Value& from)
{
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Unlike one under a key, a map or a list in a list never gives way to something of another shape.
        Value& element = to[i];
        if (element.is_primitive() || element.type() == from[i].type())
            merge(element, from[i]);
    }
}

void merge(Value& to, const Value& from)
{
    if (to.is_object() && from.is_object())
        mergeMaps(to, from);
    else if (to.is_array() && from.is_array())
        mergeLists(to, from);
    else if (!from.is_null())
        to = from;
}

} // namespace

Value& getDictionaryFromObj(Value& value)
{
    return shapeInPlace(value, Value::value_t::object);
}

Value getDictionaryFromObj(const Value& value)
{
    return shaped(value, Value::value_t::object);
}

Value& getArrayListFromObj(Value& value)
{
    return shapeInPlace(value, Value::value_t::array);
}

Value getArrayListFromObj(const Value& value)
{
    return shaped(value, Value::value_t::array);
}

Value getDictionaryFrom(const Value& value)
{
    return typedMap(value, toInt);
}

Value getDictionaryDoubleFrom(const Value& value)
{
    return typedMap(value, toDouble);
}

Value getDictionaryBoolFrom(const Value& value)
{
    return typedMap(value, toBool);
}

const Value& safeGetObjectFromDic(const Value& map, std::string_view key)
{
    return optionalField(map, key);
}

void mergeInto(Value& to, const Value& from)
{
    if (!to.is_object() || !from.is_object())
        throw std::invalid_argument("only a map merges with a map");
    mergeMaps(to, from);
}

Value mergeFrom(const Value& to, const Value& from)
{
    try {
        Value merged = to;
        mergeInto(merged, from);
        return merged;
    } catch (const std::invalid_argument&) {
        UtilsLog::log("mergeFrom::err");
        return {};
    }
}

} // namespace tumblor::Utils

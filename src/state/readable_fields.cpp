#include "state/readable_fields.hpp"

#include "foundation/numbers.hpp"
#include "foundation/utils/maps.hpp"
#include "foundation/utils_log.hpp"

#include <nlohmann/json.hpp>

#include <limits>

namespace tumblor {
namespace {

using Limits = std::numeric_limits<int>;

int leftOut = 0;

/// A whole number that is too large or too small for its type is brought within it, as the balances are.
Value wholeNumber(const Value& value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() > Limits::max() ? Value(Limits::max()) : value;
    if (value.is_number_float()) {
        const double whole = roundHalfEven(value.get<double>());
        if (whole > Limits::max() || whole < Limits::min())
            return whole > 0 ? Limits::max() : Limits::min();
        return value;
    }
    // A text or a boolean is kept, when it reads as a number.
    const std::int64_t number = toLong(value);
    return std::in_range<int>(number) ? value : Value(saturated(number));
}

/// The value as the game reads a field of the kind; throws for one that it cannot read.
Value readable(const Value& value, const Value& kind, const std::string& where)
{
    switch (kind.type()) {
    case Value::value_t::object: return readableFields(Utils::getDictionaryFromObj(value), kind, where);
    case Value::value_t::array: return Utils::getArrayListFromObj(value);
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned: return wholeNumber(value);
    case Value::value_t::number_float: toDouble(value); return value;
    case Value::value_t::boolean: toBool(value); return value;
    default:
        if (value.is_structured())
            throw std::invalid_argument(std::string("expected a text, found ") + value.type_name());
        return value;
    }
}

} // namespace

Value readableFields(const Value& part, const Value& kinds, const std::string& section)
{
    Value fields = Value::object();
    for (const auto& [key, value] : part.items()) {
        const std::string where = section + '.' + key;
        // A missing value changes nothing when it is merged.
        if (!has(kinds, key) || value.is_null()) {
            fields[key] = value;
            continue;
        }
        try {
            fields[key] = readable(value, field(kinds, key), where);
        } catch (const std::exception& failure) {
            UtilsLog::logError("Cannot load the field " + where + ": " + failure.what());
            ++leftOut;
        }
    }
    return fields;
}

int fieldsLeftOut()
{
    return leftOut;
}

} // namespace tumblor

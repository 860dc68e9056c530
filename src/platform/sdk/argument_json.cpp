/*
 * Turns values and text maps into compact ASCII JSON. valueJson walks arrays and objects itself,
 * so that strings, keys and floating-point numbers at any depth get their special form, while
 * plainJson and numbersJson leave the whole tree to the library's dump. Text maps first become a
 * JSON object through toMap.
 */
#include "platform/sdk/argument_json.hpp"

#include "foundation/numbers.hpp"
#include "foundation/strings.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tumblor {
namespace {

std::string asciiJson(const Value& value)
{
    return value.dump(-1, ' ', true, Value::error_handler_t::replace);
}

std::string upperCaseJson(const Value& text)
{
    constexpr std::size_t kDigits = 4;
    std::string json = asciiJson(text);
    // A backslash in dumped JSON starts an escape, so stepping by two passes over an escaped
    // backslash whole; a u that follows one is plain text and keeps its digits.
    for (std::size_t at = json.find('\\'); at != std::string::npos; at = json.find('\\', at + 2))
        if (json[at + 1] == 'u')
            json.replace(at + 2, kDigits, upperCase(json.substr(at + 2, kDigits)));
    return json;
}

std::string fractional(double number)
{
    if (!std::isfinite(number))
        throw std::invalid_argument("JSON has no form for " + generalText(number));
    const std::string text = generalText(number);
    // A text of 3 becomes 3.0, while 0.5 stays as it is.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

Value toMap(const TextMap& texts)
{
    Value map = Value::object();
    // A missing text becomes null; its key is kept.
    for (const auto& [key, text] : texts)
        map[key] = text ? Value(*text) : Value();
    return map;
}

} // namespace

std::string valueJson(const Value& value)
{
    if (value.is_string())
        return upperCaseJson(value);
    if (value.is_number_float())
        return fractional(value.get<double>());
    if (!value.is_structured())
        return asciiJson(value);

    std::string members;
    for (const auto& member : value.items()) {
        if (!members.empty())
            members += ',';
        if (value.is_object())
            members += upperCaseJson(Value(member.key())) + ':';
        members += valueJson(member.value());
    }
    return value.is_object() ? '{' + members + '}' : '[' + members + ']';
}

std::string valueJson(const TextMap& texts)
{
    return valueJson(toMap(texts));
}

std::string plainJson(const TextMap& texts)
{
    return asciiJson(toMap(texts));
}

std::string numbersJson(std::string_view key, const std::vector<int>& numbers)
{
    return asciiJson(Value::object({{key, numbers}}));
}

} // namespace tumblor

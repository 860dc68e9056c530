/*
 * Rounds numbers, writes them as text and reads them back. The public functions are thin fronts
 * for a few shared helpers: significant writes the general form, roundTo guards the integer
 * conversions, and tryParse serves the parsers as well as fixedText, which the other fixed formats
 * build on.
 */
#include "foundation/numbers.hpp"

#include "engine/system/device.hpp"
#include "foundation/language/currency_formatter.hpp"
#include "foundation/strings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tumblor {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

std::string significant(double value, int digits)
{
    // Negative zero equals zero too, and so loses its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Integer>
Integer roundTo(double value)
{
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double whole = roundHalfEven(value);
    // The upper bound is the negated minimum, a power of two that a double holds exactly; the
    // maximum of a 64-bit integer would round up and let an overflow in. NaN fails both
    // comparisons and throws.
    if (!(whole >= kLowest && whole < -kLowest))
        throw std::out_of_range(generalText(value) + " does not fit the integer type");
    return static_cast<Integer>(whole);
}

template <class Number>
std::optional<Number> tryParse(std::string_view text)
{
    text = trim(text);
    // from_chars takes no plus sign. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Refuses leftovers such as the ".5" of "1.5" read as an integer, numbers out of range, and
    // "inf" or "nan".
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <class Number>
Number parse(std::string_view text)
{
    if (const auto number = tryParse<Number>(text))
        return *number;
    throw std::invalid_argument('"' + std::string(text) + "\" is not a number of the wanted kind");
}

} // namespace

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, std::abs(decimals));
    // With -2 decimals, 1250 becomes 12.5, then 12, then 1200.
    return decimals >= 0 ? std::nearbyint(value * scale) / scale : std::nearbyint(value / scale) * scale;
}

int roundToInt(double value)
{
    return roundTo<int>(value);
}

std::int64_t roundToLong(double value)
{
    return roundTo<std::int64_t>(value);
}

std::string groupDigits(std::string digits, std::span<const int> lengths, std::string_view separator)
{
    auto place = std::ssize(digits);
    // Goes from right to left: lengths {2, 3} turn "1234567" into "12,34,567". The strict
    // comparison keeps a separator from the front, and a length of zero ends the grouping. The
    // digits must carry no sign, which would count as one of them.
    while (!lengths.empty() && lengths.back() > 0 && place > lengths.back()) {
        place -= lengths.back();
        digits.insert(place, separator);
        if (lengths.size() > 1)
            lengths = lengths.first(lengths.size() - 1);
    }
    return digits;
}

int saturated(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::string generalText(double value)
{
    return significant(value, kDoubleDigits);
}

std::string generalText(float value)
{
    return significant(value, kFloatDigits);
}

std::string fixedText(double value, int decimals)
{
    // Rounds the number as it reads in its general form: 1.005 gives 1.01, though the double is a hair less.
    const double scale = std::pow(10.0, decimals);
    // For 1.005 the scaled product reads "100.5", which rounds to 101. An infinite product does
    // not parse, and the value stays unrounded.
    if (const auto scaled = tryParse<double>(generalText(value * scale)))
        value = std::round(*scaled) / scale;
    return fmt::format("{:.{}f}", value == 0 ? 0.0 : value, decimals);
}

std::string trimmedText(double value)
{
    std::string text = fixedText(value);
    // The two decimals guarantee a point, so the zeros of "100.00" are cut only as far as "100.".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

std::string groupedText(double value)
{
    const std::string separator = currencyFormatter::groupSeparator(engine::device::culture);
    const std::string digits = groupDigits(fixedText(std::abs(value), 0), std::array{3}, separator);
    // The minus is added after grouping, and -0.4 gives "0" without one.
    return value < 0 && digits != "0" ? '-' + digits : digits;
}

std::string boolText(bool value)
{
    return value ? "True" : "False";
}

int parseInt(std::string_view text)
{
    return parse<int>(text);
}

std::int64_t parseLong(std::string_view text)
{
    return parse<std::int64_t>(text);
}

double parseDouble(std::string_view text)
{
    return parse<double>(text);
}

std::optional<int> tryParseInt(std::string_view text)
{
    return tryParse<int>(text);
}

} // namespace tumblor

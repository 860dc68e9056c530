/*
 * Turns an amount of money into text such as "$1,234.50". The format that takes Options gathers
 * the symbol, pattern and separators from the tables, picks the form for the amount's sign and has
 * encodePattern cut it into a Pattern; the other format then rounds, groups, pads and wraps the
 * digits. The tables are one shared object, so a symbol written through symbols() shows in later
 * amounts.
 */
#include "foundation/language/currency_formatter.hpp"

#include "engine/system/resources.hpp"
#include "foundation/numbers.hpp"
#include "foundation/strings.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tumblor::currencyFormatter {
namespace {

constexpr std::string_view kNumberMarks = "#0,.";

Value& table(const char* name)
{
    // Parsed once, on the first call; callers get references into this one object.
    static Value tables = parseJson(engine::resources::read("Data/Currency"));
    return tables.at(name);
}

/// The entry of a locale, or of the locale that it refers to.
const Value& formatOf(const std::string& locale)
{
    // "h" is followed one step only, so the entry it names must hold the pattern and separators
    // itself.
    const Value& entry = field(locales(), locale);
    return has(entry, "h") ? field(locales(), toText(field(entry, "h"))) : entry;
}

const Value& localeEntry(const std::string& currency, const std::optional<std::string>& locale)
{
    // The argument of value_or is worked out even when a locale is given, so the currency needs a
    // default locale either way.
    return formatOf(locale.value_or(toText(field(defaultLocales(), currency))));
}

std::string symbolOf(const std::string& currency)
{
    const std::string symbol = toText(field(symbols(), currency));
    return symbol.empty() ? currency : symbol;
}

} // namespace

Value& symbols()
{
    return table("symbols");
}

const Value& defaultLocales()
{
    return table("defaultLocales");
}

const Value& locales()
{
    return table("locales");
}

std::string format(double amount, const Options& options)
{
    const std::string currency = upperCase(options.currency);
    const Value& entry = localeEntry(currency, options.locale);
    const std::string symbol = options.symbol ? *options.symbol : symbolOf(currency);

    const auto forms = split(options.pattern.value_or(toText(field(entry, "p"))), ';');
    // A third form is written without the amount: only its "!" is replaced. With fewer forms, zero
    // takes the positive one.
    if (amount == 0 && forms.size() == 3)
        return replaceAll(forms[2], "!", symbol);

    // Without a negative form the minus goes before the whole positive one, symbol included:
    // "!#,##0.00" becomes "-!#,##0.00".
    const std::string negativeForm = forms.size() > 1 ? forms[1] : '-' + forms[0];
    Pattern pattern = encodePattern(amount < 0 ? negativeForm : forms[0]);
    pattern.symbol = symbol;
    pattern.decimal = options.decimal.value_or(toText(field(entry, "d")));
    pattern.group = options.group.value_or(toText(field(entry, "g")));
    if (options.decimalDig >= 0)
        pattern.decimalPlaces = options.decimalDig;
    return format(amount, pattern, pattern.symbol);
}

std::string groupSeparator(std::string_view locale)
{
    const std::string name = replaceAll(locale, "-", "_");
    for (const std::string& code : {name, name.substr(0, name.find('_'))})
        if (!code.empty() && has(locales(), code))
            return toText(field(formatOf(code), "g"));
    return ",";
}

// For "!#,##0.00" the front padding is "!", the group lengths are {1, 3}, zeroLength is 1 and
// decimalPlaces is 2.
Pattern encodePattern(std::string_view text)
{
    const std::size_t begin = std::min(text.find_first_of(kNumberMarks), text.size());
    const std::size_t end = std::min(text.find_first_not_of(kNumberMarks, begin), text.size());
    Pattern pattern{std::string(text.substr(0, begin)), std::string(text.substr(end))};

    int digits = 0;
    bool inDecimals = false;
    for (const char mark : text.substr(begin, end - begin)) {
        if (mark == ',') {
            pattern.groupLengths.push_back(std::exchange(digits, 0));
        } else if (mark == '.') {
            pattern.groupLengths.push_back(digits);
            inDecimals = true;
        } else if (mark == '0' && inDecimals) {
            ++pattern.decimalPlaces;
        } else {
            ++digits;
            pattern.zeroLength += mark == '0' ? 1 : 0;
        }
    }
    if (!inDecimals)
        pattern.groupLengths.push_back(digits);
    return pattern;
}

std::string format(double amount, const Pattern& pattern, std::string_view symbol)
{
    // The sign is dropped because the chosen form already carries it in its padding.
    const auto parts = split(toFixed(std::abs(amount), pattern.decimalPlaces), '.');
    const std::string whole = pad(structFormattedNumber(parts[0], pattern), pattern.zeroLength);
    const std::string fraction = parts.size() > 1 ? pattern.decimal + parts[1] : "";
    return replaceAll(pattern.frontPadding + whole + fraction + pattern.backPadding, "!", symbol);
}

std::string structFormattedNumber(const std::string& digits, const Pattern& pattern)
{
    // The first length is only that of the pattern's leading "#".
    const std::span lengths(pattern.groupLengths);
    // {1, 3} leaves {3}. A pattern without a comma leaves no length at all, and its digits stay
    // ungrouped.
    return lengths.empty() ? digits : groupDigits(digits, lengths.subspan(1), pattern.group);
}

std::string pad(const std::string& digits, int length)
{
    // Runs after grouping, so separators count towards the length.
    return std::string(std::max(length - static_cast<int>(utf16Length(digits)), 0), '0') + digits;
}

std::string toFixed(double amount, int decimals)
{
    return fixedText(amount, decimals);
}

} // namespace tumblor::currencyFormatter

#pragma once

#include "foundation/value.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Writes amounts of money by patterns such as "!#,##0.00;(!#,##0.00)": "!" is the symbol, "#" and "0" are
/// digits, "," groups them, "." starts the decimals, and ";" parts the positive, negative and zero forms.
namespace tumblor::currencyFormatter {

// The tables come from the resource "Data/Currency" on first use.

/// The symbol of each currency code. Most are HTML character references, and are written as such.
Value& symbols();

/// The locale of each currency code.
const Value& defaultLocales();

/// For each locale either pattern "p", group separator "g" and decimal separator "d", or "h": whose to use.
const Value& locales();

/// Whatever is left out comes from the tables.
struct Options {
    std::string currency = "USD";
    std::optional<std::string> locale;
    std::optional<std::string> symbol;
    std::optional<std::string> pattern;
    std::optional<std::string> decimal;
    std::optional<std::string> group;
    int decimalDig = -1; ///< Negative for as many as the pattern has.
};

/// The form for amounts of one sign.
struct Pattern {
    std::string frontPadding;
    std::string backPadding;
    std::vector<int> groupLengths;
    int decimalPlaces = 0;
    int zeroLength = 0;
    std::string symbol;
    std::string decimal = ".";
    std::string group = ",";
};

/// Throws std::out_of_range for a currency or a locale that the tables lack.
std::string format(double amount, const Options& options = {});

/// What stands between the thousands in a locale such as "pt_BR" or "pt-BR", or else in its language; ","
/// where the tables know neither.
std::string groupSeparator(std::string_view locale);

// Its steps.
Pattern encodePattern(std::string_view text);
std::string format(double amount, const Pattern& pattern, std::string_view symbol);
std::string structFormattedNumber(const std::string& digits, const Pattern& pattern);
std::string pad(const std::string& digits, int length);
std::string toFixed(double amount, int decimals);

/// A game has no page of marked-up amounts for these two to rewrite; they do nothing.
inline void formatAll() {}
inline void formatEach() {}

} // namespace tumblor::currencyFormatter

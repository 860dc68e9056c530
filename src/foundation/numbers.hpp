#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Rounding, and numbers as text. Only the thousands of "N0" follow the device's culture.
namespace tumblor {

/// The nearest number with so many decimals (tens, hundreds when negative); halves go to the even side.
double roundHalfEven(double value, int decimals = 0);

/// The nearest integer, halves to even; throws when it does not fit.
int roundToInt(double value);
std::int64_t roundToLong(double value);

/// Digits with a separator between their groups. The last length is that of the rightmost group, and the
/// first one repeats.
std::string groupDigits(std::string digits, std::span<const int> lengths, std::string_view separator);

/// The nearest 32-bit integer to a wider one.
int saturated(std::int64_t value);

/// The general form: up to 15 significant digits (7 of a float), no trailing zeros, no group separators.
std::string generalText(double value);
std::string generalText(float value);

/// Exactly so many decimals, halves away from zero; two make the format "f2".
std::string fixedText(double value, int decimals = 2);

/// The format "0.##": at most two decimals, no trailing zeros.
std::string trimmedText(double value);

/// The format "N0": a whole number with its thousands parted as the device's culture parts them.
std::string groupedText(double value);

/// "True" or "False".
std::string boolText(bool value);

// The parsers allow blanks around the number and a sign in front of it, and throw for anything else.

int parseInt(std::string_view text);
std::int64_t parseLong(std::string_view text);
double parseDouble(std::string_view text);
std::optional<int> tryParseInt(std::string_view text);

} // namespace tumblor

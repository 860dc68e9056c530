#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Plain operations on UTF-8 text.
namespace tumblor {

constexpr std::string_view kWhiteSpace = " \t\r\n";

/// The parts between the separators, empty ones included; always at least one.
std::vector<std::string> split(std::string_view text, char separator);

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

/// Without the white space at both ends.
std::string_view trim(std::string_view text);

/// Only the ASCII letters change.
std::string upperCase(std::string_view text);

/// How many UTF-16 code units the text would take.
std::size_t utf16Length(std::string_view text);

} // namespace tumblor

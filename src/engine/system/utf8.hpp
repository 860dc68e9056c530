#pragma once

#include <string>
#include <string_view>

/// Between UTF-8, which all text is kept in, and other forms. Malformed input reads as U+FFFD.
namespace engine::utf8 {

/// Takes the first character off a text that is not empty.
char32_t take(std::string_view& text);

void append(std::string& text, char32_t code);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codes);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

} // namespace engine::utf8

/*
 * Converts between UTF-8, UTF-16 and code points one character at a time: take() reads one off the
 * front of a view, append() writes one, and the other conversions are loops around them.
 * Surrogates and values past 0x10FFFF become U+FFFD in both.
 */
#include "engine/system/utf8.hpp"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kAfterSurrogates = 0xE000;
constexpr char32_t kFirstPair = 0x10000;

bool isCharacter(char32_t code)
{
    return code < kHighSurrogates || (code >= kAfterSurrogates && code <= 0x10FFFF);
}

int lengthOf(char32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < kFirstPair ? 3 : 4;
}

} // namespace

char32_t take(std::string_view& text)
{
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0)
        return first;
    // One leading 1 bit marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t code = first & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken, text.remove_prefix(1)) {
        // The byte that does not fit stays in the text for the next call: E2 41 reads as U+FFFD,
        // then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
    }
    // The length check rejects overlong forms: C0 80 yields 0, which needs one byte, not two.
    return isCharacter(code) && lengthOf(code) == length ? code : kReplacement;
}

void append(std::string& text, char32_t code)
{
    if (!isCharacter(code))
        code = kReplacement;
    int shift = 6 * (lengthOf(code) - 1);
    // The cast keeps the low byte, where the shift has left as many leading 1 bits as the length:
    // U+00E9 gives 0xC0 | 3, then A9.
    text += static_cast<char>(shift == 0 ? code : 0xFF00U >> lengthOf(code) | code >> shift);
    for (shift -= 6; shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

std::u32string decode(std::string_view text)
{
    std::u32string codes;
    while (!text.empty())
        codes += take(text);
    return codes;
}

std::string encode(std::u32string_view codes)
{
    std::string text;
    for (const char32_t code : codes)
        append(text, code);
    return text;
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = take(text);
        // U+1F600 becomes D83D DE00.
        if (code >= kFirstPair)
            units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPair) >> 10));
        units += static_cast<char16_t>(code >= kFirstPair ? kLowSurrogates + (code & 0x3FF) : code);
    }
    return units;
}

std::string fromUtf16(std::u16string_view units)
{
    const auto inBlock = [](char32_t unit, char32_t block) { return (unit & ~0x3FFU) == block; };
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // An unpaired surrogate goes to append() as it is and comes out as U+FFFD.
        if (inBlock(code, kHighSurrogates) && i + 1 < units.size() && inBlock(units[i + 1], kLowSurrogates))
            code = kFirstPair + ((code & 0x3FF) << 10) + (units[++i] & 0x3FF);
        append(text, code);
    }
    return text;
}

} // namespace engine::utf8

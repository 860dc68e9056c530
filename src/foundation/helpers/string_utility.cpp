/*
 * Cuts, reads and converts texts, with most of the code concerned with Unicode escapes. Decoding
 * runs through one scanner that turns text into code points and leaves malformed escapes as plain
 * text; the callers choose the mark and digit count, then encode the result again. Character work
 * is done on code points or UTF-16 units, not on bytes.
 */
#include "foundation/helpers/string_utility.hpp"

#include "engine/system/log.hpp"
#include "engine/system/utf8.hpp"
#include "foundation/bytes.hpp"
#include "foundation/numbers.hpp"
#include "foundation/strings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tumblor::StringUtility {

namespace utf8 = engine::utf8;

namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

std::optional<char32_t> codePoint(std::string_view hex)
{
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(hex.begin(), hex.end(), code, 16);
    // The whole text has to be digits, so "12G4" fails although its start parses, and so does the
    // empty text. Halves of surrogate pairs pass, which `Unicode2String` relies on.
    const bool valid = error == std::errc() && end == hex.end() && code <= kLastCodePoint;
    return valid ? std::optional<char32_t>(code) : std::nullopt;
}

/// The text's code points, with each escape of a mark and so many digits read as the one that it names.
std::u32string unescape(std::string_view text, std::string_view mark, std::size_t digits)
{
    std::u32string codes;
    while (!text.empty()) {
        // Too few characters after the mark means no escape; checking here keeps the digits and
        // the removal below within the text.
        const bool isEscape = text.starts_with(mark) && text.size() >= mark.size() + digits;
        if (const auto code = isEscape ? codePoint(text.substr(mark.size(), digits)) : std::nullopt) {
            codes += *code;
            text.remove_prefix(mark.size() + digits);
        } else {
            // A mark without valid digits loses only its first character here, and the scan goes
            // on right behind it.
            codes += utf8::take(text);
        }
    }
    return codes;
}

} // namespace

std::optional<std::string> ReadLine(std::string_view text, std::size_t& position)
{
    if (position >= text.size())
        return std::nullopt;
    // Without a further line break the search gives npos, which the minimum turns into the end of
    // the text.
    const std::size_t end = std::min(text.find_first_of("\r\n", position), text.size());
    std::string line(text.substr(position, end - position));
    // In "a\r\nb" the line ends at 1 and the position moves to 3. A break at the very end moves it
    // to the size, so no extra empty line follows.
    position = std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size());
    return line;
}

std::string ToString(std::string_view text)
{
    // Only an empty input gives the placeholder; "|x" gives an empty text.
    return std::string(text.empty() ? kNoText : text.substr(0, text.find('|')));
}

std::string ForMart(std::string_view text)
{
    constexpr std::size_t kCut = 7;
    if (text.empty())
        return std::string(kNoText);
    const std::u32string codes = utf8::decode(text);
    // Counting code points keeps multi-byte characters whole. "Box(Clone)" has 10, so 3 remain; a
    // text of 7 or fewer becomes empty instead of wrapping below zero.
    return utf8::encode(codes.substr(0, codes.size() - std::min(codes.size(), kCut)));
}

int ToInt(std::string_view text)
{
    if (!text.empty())
        return parseInt(text);
    engine::log::error("An empty text is not a number");
    return 0;
}

std::string ParseStr(std::string_view text, char separator, std::size_t index)
{
    return split(text, separator).at(index);
}

std::string ReadAllTxt(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    // The stream is binary, so line ends arrive as they are in the file.
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::optional<std::string> FindOneFile(const std::filesystem::path& dataFolder, std::string_view text)
{
    // The iteration order is unspecified, so among several matches the one returned is not fixed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        const std::string path = entry.path().generic_string();
        // The search covers the whole path, so a folder name can match as well, including that of
        // the data folder.
        if (entry.is_regular_file() && path.find(text) != std::string::npos) {
            const std::size_t assets = path.find("Assets");
            return assets == std::string::npos ? path : path.substr(assets);
        }
    }
    return std::nullopt;
}

std::string RemovePrefix(std::string_view text, std::string_view prefix)
{
    return std::string(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
}

std::string RemoveSuffix(std::string_view text, std::string_view suffix)
{
    return std::string(text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : text);
}

std::string GetFullName(const std::type_info& type, std::string_view member)
{
    return member.empty() ? fullTypeName(type) : fmt::format("{}.{}", fullTypeName(type), member);
}

std::string GetGuid()
{
    // Two fields say that the rest is random.
    std::string bytes = randomBytes(16);
    // The high half of byte 6 becomes 4 and the top two bits of byte 8 become binary 10, the marks
    // of a version 4 GUID: 0xFF turns into 0x4F and 0xBF.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return upperCase(toHex(bytes));
}

std::string String2Unicode(std::string_view text)
{
    std::string escaped;
    for (const unsigned unit : utf8::toUtf16(text))
        escaped += fmt::format("\\u{:04x}", unit);
    return escaped;
}

std::string Unicode2String(std::string_view text)
{
    // Through UTF-16, so that two escaped halves of a pair become one character.
    std::u16string units;
    for (const char32_t code : unescape(text, "\\u", 4)) {
        // Four digits cannot exceed 0xFFFF, so larger codes come from unescaped characters and are
        // split into a pair. Escaped halves are added as they are and join in the final
        // conversion.
        if (code <= 0xFFFF)
            units += static_cast<char16_t>(code);
        else
            units += utf8::toUtf16(utf8::encode({&code, 1}));
    }
    return utf8::fromUtf16(units);
}

std::string DecodeUTF16(std::string_view text)
{
    // Eight digits can name a value above 0x10FFFF; such an escape stays in the text unchanged.
    return utf8::encode(unescape(text, "\\U", 8));
}

std::string toUnicode(char32_t code)
{
    return fmt::format("\\U{:08X}", static_cast<std::uint32_t>(code));
}

std::string ToUnicode(std::string_view text)
{
    std::string escaped;
    for (const char32_t code : utf8::decode(text))
        escaped += toUnicode(code);
    return escaped;
}

std::string UTF16ToEmoji(std::string_view codes)
{
    std::string emoji;
    for (const std::string& hex : split(codes, '-')) {
        const auto code = codePoint(hex);
        if (!code)
            throw std::invalid_argument('"' + hex + "\" is not a code point");
        // Codes are joined in order with nothing between them, so "1f1e7-1f1f7" gives two adjacent
        // characters that fonts may draw as one flag.
        utf8::append(emoji, *code);
    }
    return emoji;
}

} // namespace tumblor::StringUtility

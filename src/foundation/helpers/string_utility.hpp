#pragma once

#include "foundation/type_name.hpp"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Odd jobs on texts.
namespace tumblor::StringUtility {

constexpr std::array<std::string_view, 1> ColumnSplit{"\t"};

/// What `ToString` and `ForMart` make of the empty text.
constexpr std::string_view kNoText = "<empty>";

/// The line that starts at the position, which moves past its CR, LF or CR LF; nothing at the end.
std::optional<std::string> ReadLine(std::string_view text, std::size_t& position);

/// The part before the first "|".
std::string ToString(std::string_view text);

/// Without the last 7 characters, as many as "(Clone)" has.
std::string ForMart(std::string_view text);

/// Logs an error and gives 0 for the empty text.
int ToInt(std::string_view text);

/// One of the parts between the separators; throws when there are too few.
std::string ParseStr(std::string_view text, char separator, std::size_t index);

std::string ReadAllTxt(const std::filesystem::path& file);

/// The first file under the data folder whose path holds the text, from "Assets" on where the path has that.
std::optional<std::string> FindOneFile(const std::filesystem::path& dataFolder, std::string_view text);

std::string RemovePrefix(std::string_view text, std::string_view prefix);
std::string RemoveSuffix(std::string_view text, std::string_view suffix);

/// A type's full name, and after a "." the member's, if one is given.
std::string GetFullName(const std::type_info& type, std::string_view member = "");

template <class T>
std::string GetFullName(std::string_view member = "")
{
    return GetFullName(typeid(T), member);
}

/// The enumerator of that name. An enumeration does not know its own names, so they are passed along.
template <class Enum>
std::optional<Enum> FromString(std::string_view name,
                               std::initializer_list<std::pair<std::string_view, Enum>> names)
{
    for (const auto& [candidate, value] : names)
        if (candidate == name)
            return value;
    return std::nullopt;
}

/// A new random GUID as 32 uppercase hexadecimal digits.
std::string GetGuid();

/// Every UTF-16 unit as a backslash, "u" and four lowercase hexadecimal digits, and back.
std::string String2Unicode(std::string_view text);
std::string Unicode2String(std::string_view text);

/// Replaces each escape of a backslash, "U" and eight hexadecimal digits by its character.
std::string DecodeUTF16(std::string_view text);

/// One code point as such an escape.
std::string toUnicode(char32_t code);

/// Every character of a text as such an escape.
std::string ToUnicode(std::string_view text);

/// The emoji whose code points are written in hexadecimal with "-" between them, as in "1f1e7-1f1f7".
std::string UTF16ToEmoji(std::string_view codes);

} // namespace tumblor::StringUtility

#include "foundation/strings.hpp"

#include "engine/system/utf8.hpp"

namespace tumblor {

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    std::string result;
    std::size_t found = 0;
    while (!pattern.empty() && (found = text.find(pattern)) != std::string_view::npos) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + pattern.size());
    }
    return result.append(text);
}

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return "";
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string upperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::size_t utf16Length(std::string_view text)
{
    return engine::utf8::toUtf16(text).size();
}

} // namespace tumblor

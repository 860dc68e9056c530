/*
 * Turns bytes held in strings into text forms and back, and draws random ones. The decoders throw
 * for malformed text instead of returning what they have read so far. OpenSSL and iconv write into
 * strings that are sized beforehand, so each size must cover the longest result.
 */
#include "foundation/bytes.hpp"

#include "foundation/strings.hpp"

#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace tumblor {

// Three bytes, or what is left of them, make four characters: 4 bytes give 8.
std::string toBase64(std::string_view bytes)
{
    // The closing zero that the encoder writes lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writableData(text), unsignedData(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string fromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });

    // The decoder takes padding anywhere, and counts it as bytes.
    const std::size_t end = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - end;
    const bool wellPadded = padding <= 2 && digits.find_first_not_of('=', end) == std::string::npos;

    std::string bytes(digits.size() / 4 * 3, '\0');
    // The decoder returns 3 bytes for every 4 characters, padding included, or -1 on failure.
    // "TWE=" gives 3 here, and the resize below drops 1 for the padding.
    const int size =
        EVP_DecodeBlock(writableData(bytes), unsignedData(digits), static_cast<int>(digits.size()));
    if (!wellPadded || digits.size() % 4 != 0 || size != std::ssize(bytes))
        throw std::invalid_argument("not a Base64 text");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes)
        text.append({kDigits[byte >> 4], kDigits[byte & 0xF]});
    return text;
}

std::string fromHex(std::string_view text)
{
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        const std::string_view pair = text.substr(0, 2);
        unsigned char byte = 0;
        // An odd digit at the end makes a pair of length 1, and in "0g" parsing stops short of the
        // pair's end; both throw.
        if (pair.size() != 2 || std::from_chars(pair.begin(), pair.end(), byte, 16).ptr != pair.end())
            throw std::invalid_argument("not a hexadecimal text");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string recode(std::string_view bytes, const std::string& from, const std::string& to)
{
    iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw std::invalid_argument("cannot recode from " + from + " to " + to);

    // Four bytes of room for each byte read, and one character to spare for a byte order mark that
    // some encodings put in front.
    constexpr std::size_t kWidestCharacter = 4;
    std::string source(bytes);
    std::string result((source.size() + 1) * kWidestCharacter, '\0');
    char* in = source.data();
    char* out = result.data();
    std::size_t unread = source.size();
    std::size_t room = result.size();
    iconv(converter, &in, &unread, &out, &room);
    // Closed before the check, so that the throw does not leak it. Input left unread means that
    // iconv stopped at something it could not convert.
    iconv_close(converter);
    if (unread > 0)
        throw std::invalid_argument("the text does not carry over from " + from + " to " + to);
    result.resize(result.size() - room);
    return result;
}

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(writableData(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("the random source has failed");
    return bytes;
}

} // namespace tumblor

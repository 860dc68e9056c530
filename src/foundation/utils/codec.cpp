#include "foundation/utils/codec.hpp"

#include "engine/system/log.hpp"
#include "engine/system/utf8.hpp"
#include "foundation/bytes.hpp"
#include "foundation/numbers.hpp"
#include "foundation/strings.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tumblor::Utils {
namespace {

constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// The low byte of each UTF-16 unit of the scrambler's key.
std::string keyBytes(std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("the scrambler's key is empty");
    std::string bytes;
    for (const char16_t unit : engine::utf8::toUtf16(key))
        bytes += static_cast<char>(unit);
    return bytes;
}

std::string digest(const EVP_MD* kind, std::string_view text)
{
    std::string bytes(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), writableData(bytes), &size, kind, nullptr))
        throw std::runtime_error("the digest is not available");
    return toHex(bytes.substr(0, size));
}

} // namespace

std::string midata(std::string_view bytes, std::string_view key)
{
    const std::string mask = keyBytes(key);
    const std::size_t run = mask.size();
    std::string frame = randomBytes(bytes.size() + bytes.size() / run);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        frame[i + i / run] = static_cast<char>(bytes[i] ^ mask[i % run]);
    return frame;
}

std::string unmidata(std::string_view bytes, std::string_view key)
{
    const std::string mask = keyBytes(key);
    const std::size_t run = mask.size();
    std::string plain(bytes.size() - bytes.size() / (run + 1), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<char>(bytes[i + i / run] ^ mask[i % run]);
    return plain;
}

std::string GetRandomString(int length, std::string_view prefix)
{
    const std::string alphabet = std::string(prefix).append(kAlphabet);
    std::string text(std::max(length, 0), '\0');
    // With 32 bits for each character, no letter is measurably likelier than another.
    std::uint32_t draw = 0;
    const std::string draws = randomBytes(text.size() * sizeof draw);
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::memcpy(&draw, &draws[i * sizeof draw], sizeof draw);
        text[i] = alphabet[draw * alphabet.size() >> 32];
    }
    return text;
}

std::string UrlEncode(std::string_view text)
{
    std::string encoded;
    for (const unsigned char byte : text)
        encoded += fmt::format("%{:02x}", byte);
    return encoded;
}

std::string getPlatformName()
{
#if defined(__ANDROID__)
    return "Android";
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return "IOS";
#else
    return "browser";
#endif
}

std::string getMd5(std::string_view text)
{
    try {
        return digest(EVP_md5(), text);
    } catch (const std::runtime_error& failure) {
        engine::log::info(failure.what());
        return std::string(text);
    }
}

std::string SHA256(std::string_view text)
{
    return digest(EVP_sha256(), text);
}

std::string GetHexChar(std::string_view text)
{
    const bool isLetter = text.size() == 2 && text >= "10" && text <= "15";
    return isLetter ? ConvertHex(text) : std::string(text);
}

std::string ConvertHex(std::string_view decimal)
{
    try {
        return fmt::format("{:X}", parseLong(decimal));
    } catch (const std::invalid_argument&) {
        return "###Valid Value!###";
    }
}

std::string StrToHexByte(std::string_view text)
{
    return fromHex(replaceAll(text, " ", ""));
}

std::string EncodeBase64(const std::string& codePage, std::string_view text)
{
    try {
        return toBase64(recode(text, "UTF-8", codePage));
    } catch (const std::invalid_argument&) {
        return std::string(text);
    }
}

std::string DecodeBase64(const std::string& codePage, std::string_view base64)
{
    const std::string bytes = fromBase64(base64);
    try {
        return recode(bytes, codePage, "UTF-8");
    } catch (const std::invalid_argument&) {
        return std::string(base64);
    }
}

} // namespace tumblor::Utils

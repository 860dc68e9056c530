#pragma once

#include <string>
#include <string_view>

/// Bytes, which are held in strings, and their text forms.
namespace tumblor {

/// Standard Base64: padded, on one line.
std::string toBase64(std::string_view bytes);

/// Skips white space; throws for anything else that is not padded Base64.
std::string fromBase64(std::string_view text);

/// The same bytes as C libraries want them.
inline const unsigned char* unsignedData(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* writableData(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Two lowercase digits for each byte.
std::string toHex(std::string_view bytes);

/// Throws for anything but pairs of hexadecimal digits.
std::string fromHex(std::string_view text);

/// A text in another encoding; throws when an encoding is unknown or a character does not carry over.
std::string recode(std::string_view bytes, const std::string& from, const std::string& to);

/// Bytes from the cryptographic random source. Any thread may ask.
std::string randomBytes(std::size_t count);

} // namespace tumblor

#pragma once

#include <string>
#include <string_view>

/// Bytes, which are held in strings, and their text forms.
namespace tumblor {

/// Standard Base64: padded, on one line.
std::string toBase64(std::string_view bytes);

/// Skips white space; throws for anything else that is not padded Base64.
std::string fromBase64(std::string_view text);

/// Two lowercase digits for each byte.
std::string toHex(std::string_view bytes);

/// Bytes from the cryptographic random source. Any thread may ask.
std::string randomBytes(std::size_t count);

} // namespace tumblor

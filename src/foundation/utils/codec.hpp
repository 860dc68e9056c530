#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The byte-level steps of the server link's frames. Bytes are held in strings. Any thread may call these,
/// but for `Adler32`.
namespace tumblor::Utils {

/// One zlib stream; throws for a text of more than 8192 UTF-16 code units.
std::string DeflateCompress(std::string_view text);

/// One zlib stream of any length.
std::string zlibCompress(std::string_view bytes);

/// The content of one zlib stream; throws when it is malformed, cut short or larger than 16 MiB.
std::string InDeflate(std::string_view bytes);

/// The text in a Base64 zlib stream that may be broken by "↵" marks.
std::string uncompress(std::string_view text);

/// Scrambles a frame: XOR with the key, and a random filler after each whole run. Throws for an empty key.
std::string midata(std::string_view bytes, std::string_view key);
std::string unmidata(std::string_view bytes, std::string_view key);

/// Unguessable characters out of the prefix, the digits and the letters; empty for a length below 1.
std::string GetRandomString(int length, std::string_view prefix = "");

/// Every byte as "%" and two lowercase hexadecimal digits.
std::string UrlEncode(std::string_view text);

/// "Android", "IOS" or "browser".
std::string getPlatformName();

/// The running checksum of `Adler32`.
inline std::uint32_t checksum = 1;
std::uint32_t Adler32(std::string_view bytes, std::size_t start, std::size_t count);

/// Digests as lowercase hexadecimal digits.
std::string getMd5(std::string_view text);
std::string SHA256(std::string_view text);

/// "10" to "15" become "A" to "F"; any other text stays.
std::string GetHexChar(std::string_view text);

/// A decimal number in uppercase hexadecimal, or "###Valid Value!###".
std::string ConvertHex(std::string_view decimal);

/// The bytes that pairs of hexadecimal digits stand for; blanks do not count.
std::string StrToHexByte(std::string_view text);

/// Base64 of a text in the named code page, and back. Both return the input when the recoding fails.
std::string EncodeBase64(const std::string& codePage, std::string_view text);
std::string DecodeBase64(const std::string& codePage, std::string_view base64);

} // namespace tumblor::Utils

/// Raw DEFLATE, without zlib's header and trailer.
namespace tumblor::CompressHelper {

std::string CompressBytes(std::string_view bytes);
std::string CompressString(std::string_view text);

} // namespace tumblor::CompressHelper

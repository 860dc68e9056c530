#include "foundation/bytes.hpp"
#include "foundation/strings.hpp"
#include "foundation/utils/codec.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace tumblor::Utils {
namespace {

constexpr std::size_t kLongestText = 8192;
constexpr std::size_t kLargestInflated = std::size_t{16} << 20;
constexpr std::size_t kInflateStep = std::size_t{16} << 10;

} // namespace

std::string DeflateCompress(std::string_view text)
{
    if (utf16Length(text) > kLongestText)
        throw std::invalid_argument("字符串为空或长度太大！");
    return zlibCompress(text);
}

std::string zlibCompress(std::string_view bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(writableData(stream), &size, unsignedData(bytes), bytes.size()) != Z_OK)
        throw std::runtime_error("cannot compress");
    stream.resize(size);
    return stream;
}

std::string InDeflate(std::string_view bytes)
{
    z_stream stream{.next_in = unsignedData(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    int status = inflateInit(&stream);
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);

    std::string content;
    while (status == Z_OK) {
        content.resize(stream.total_out + kInflateStep);
        stream.next_out = writableData(content) + stream.total_out;
        stream.avail_out = kInflateStep;
        status = inflate(&stream, Z_NO_FLUSH);
        if (stream.total_out > kLargestInflated)
            throw std::length_error("the zlib stream holds more than 16 MiB");
    }
    if (status != Z_STREAM_END)
        throw std::invalid_argument("not a complete zlib stream");
    content.resize(stream.total_out);
    return content;
}

std::string uncompress(std::string_view text)
{
    return InDeflate(fromBase64(replaceAll(text, "↵", "")));
}

std::uint32_t Adler32(std::string_view bytes, std::size_t start, std::size_t count)
{
    const std::string_view range = bytes.substr(start, count);
    if (range.size() != count)
        throw std::out_of_range("the range reaches beyond the bytes");
    if (count > 0)
        checksum = adler32_z(checksum, unsignedData(range), count);
    return checksum;
}

} // namespace tumblor::Utils

namespace tumblor::CompressHelper {

std::string CompressBytes(std::string_view bytes)
{
    constexpr std::size_t kHeader = 2;
    constexpr std::size_t kTrailer = 4;
    const std::string stream = Utils::zlibCompress(bytes);
    return stream.substr(kHeader, stream.size() - kHeader - kTrailer);
}

std::string CompressString(std::string_view text)
{
    return CompressBytes(text);
}

} // namespace tumblor::CompressHelper

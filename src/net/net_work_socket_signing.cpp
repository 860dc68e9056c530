#include "net/net_work_socket.hpp"

#include "foundation/basic.hpp"
#include "foundation/bytes.hpp"
#include "foundation/strings.hpp"
#include "foundation/utils/clock.hpp"
#include "foundation/utils/codec.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/hmac.h>

namespace tumblor {
namespace {

constexpr int kNonceLength = 12;

std::string hmacSha256(std::string_view text, std::string_view key)
{
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), unsignedData(text), text.size(),
              writableData(digest), &size))
        throw std::runtime_error("cannot sign the request");
    digest.resize(size);
    return digest;
}

std::string header(const Value& request, std::string_view name)
{
    return toText(optionalField(field(request, "headers"), name));
}

std::string hostName(std::string_view address)
{
    const std::string rest = replaceAll(replaceAll(address, "ws://", ""), "wss://", "");
    return rest.substr(0, rest.find_first_of(":/"));
}

} // namespace

Value NetWorkSocket::signedRequest(const Value& body, bool login) const
{
    const std::string nonce = Utils::GetRandomString(kNonceLength);
    const std::string device =
        toText(optionalField(*data, "deviceID")) + toText(optionalField(*data, "random"));
    Value headers = {
        {"x-ca-deviceid", device + '@' + Basic::appKey()},
        {"X-Ca-Signature-Headers", fmt::format("{}", fmt::join(filterKey, ","))},
        {"X-Ca-Signature", ""},
        {"X-Ca-Timestamp", Utils::GetTimeStamp()},
        {"Content-Type", "application/octet-stream; charset=UTF-8"},
        {"X-Ca-Nonce", nonce},
        {"X-Ca-Version", "1"},
        {"Content-Md5", getContentMD5(nonce)},
        {"Host", hostName(toText(field(*data, "host")))},
        {"X-Ca-Key", Basic::appKey()},
        {"X-Ca-Signature-Method", "HmacSHA256"},
    };
    if (login)
        headers["x-ca-websocket_api_type"] = "REGISTER";

    Value request = {
        {"method", "POST"},
        {"isBase64", "1"},
        {"host", ""},
        {"path", login ? "/login" : "/data"},
        {"querys", Value::object()},
        {"headers", std::move(headers)},
        {"body", body},
    };
    request["headers"]["X-Ca-Signature"] = getSignature(request, Basic::appSecret());
    for (Value& value : request["headers"])
        value = Value::array({value});
    return request;
}

std::string NetWorkSocket::getContentMD5(std::string_view body)
{
    return toBase64(Utils::StrToHexByte(Utils::getMd5(body)));
}

std::string NetWorkSocket::getSignature(const Value& request, std::string_view secret)
{
    std::string text = toText(field(request, "method")) + '\n';
    for (const std::string_view name : {"Accept", "Content-Md5", "Content-Type", "Date"})
        text += header(request, name) + '\n';
    return toBase64(hmacSha256(text + _getSignedHeader(request) + _buildUrl(request), secret));
}

std::string NetWorkSocket::_getSignedHeader(const Value& request)
{
    std::string lines;
    for (const std::string_view name : filterKey)
        lines += fmt::format("{}:{}\n", name, header(request, name));
    return lines;
}

std::string NetWorkSocket::_buildUrl(const Value& request)
{
    std::string url = toText(field(request, "path"));
    char separator = '?';
    for (const auto& query : field(request, "querys").items()) {
        url += separator + Utils::UrlEncode(query.key()) + '=' + Utils::UrlEncode(toText(query.value()));
        separator = '&';
    }
    return url;
}

} // namespace tumblor

/*
 * Opens the frames a client sends and packs the replies. open() unwraps, inflates and parses a
 * frame, then checks its key and signature before returning anything from it; reply() takes the
 * opposite way, from JSON through compression to midata().
 */
#include "server/gateway.hpp"

#include "foundation/utils/codec.hpp"
#include "net/net_work_socket.hpp"

#include <openssl/crypto.h>

namespace tumblor::server {
namespace {

bool sameSecret(std::string_view left, std::string_view right)
{
    // The sizes must match first, as CRYPTO_memcmp reads the same length from both; its time does
    // not depend on where they differ.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

} // namespace

void Gateway::checkRegistration(std::string_view frame) const
{
    if (!sameSecret(frame.substr(frame.rfind('#') + 1), key_))
        throw Refusal(Refusal::kNotAllowed, "wrong key");
}

Gateway::Request Gateway::open(std::string_view frame) const
{
    Value request = parseJson(Utils::InDeflate(Utils::unmidata(frame, secret_)));
    Value& headers = request.at("headers");
    // Each header arrives as a list; its first element replaces it before the signature is
    // computed over the request.
    for (Value& value : headers)
        value = toText(value.at(0));

    if (!sameSecret(toText(field(headers, "X-Ca-Key")), key_))
        throw Refusal(Refusal::kNotAllowed, "wrong key");
    if (!sameSecret(toText(field(headers, "X-Ca-Signature")), NetWorkSocket::getSignature(request, secret_)))
        throw Refusal(Refusal::kNotAllowed, "wrong signature");

    const std::string device = toText(field(headers, "x-ca-deviceid"));
    // A device "abc@x" becomes "abc"; without an '@', rfind() gives npos and the whole text stays.
    return {toText(field(request, "path")) == "/login", device.substr(0, device.rfind('@')),
            std::move(request.at("body"))};
}

std::string Gateway::reply(const Value& body) const
{
    return Utils::midata(Utils::zlibCompress(toJson({{"status", 200}, {"body", body}})), secret_);
}

} // namespace tumblor::server

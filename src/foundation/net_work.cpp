#include "foundation/net_work.hpp"

#include "foundation/bytes.hpp"
#include "foundation/utils/codec.hpp"
#include "foundation/utils_log.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tumblor::NetWork {
namespace {

/// The length of a DES block, key and iv.
constexpr std::size_t kBlock = 8;
constexpr std::size_t kSaltGroup = 8;

enum Direction { Decrypt, Encrypt };

/// Plain DES is only among OpenSSL's legacy ciphers, which get a library context of their own so that TLS
/// never sees them. Where they are not installed, triple DES with one key three times gives the same bytes,
/// at a third of the speed.
const EVP_CIPHER* fetchDes()
{
    static OSSL_LIB_CTX* const library = OSSL_LIB_CTX_new();
    OSSL_PROVIDER_load(library, "legacy");
    const EVP_CIPHER* single = EVP_CIPHER_fetch(library, "DES-CBC", nullptr);
    ERR_clear_error();
    return single ? single : EVP_des_ede3_cbc();
}

/// Kept from call to call, because the state is saved many times a second and looking the cipher up is slow.
EVP_CIPHER_CTX* cipher()
{
    static const EVP_CIPHER* const kind = fetchDes();
    thread_local const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!EVP_CIPHER_CTX_get0_cipher(context.get()))
        EVP_CipherInit_ex2(context.get(), kind, nullptr, nullptr, Encrypt, nullptr);
    return context.get();
}

bool isKey(std::string_view text)
{
    return text.size() == kBlock && std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

std::string des(Direction direction, std::string_view input, std::string_view key, std::string_view iv)
{
    if (!isKey(key) || !isKey(iv))
        throw std::invalid_argument("a key and an initialisation text have 8 ASCII characters each");

    // Plain DES reads only the first third.
    const std::string tripled = std::string(key).append(key).append(key);
    EVP_CIPHER_CTX* context = cipher();
    std::string output(input.size() + kBlock, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex2(context, nullptr, unsignedData(tripled), unsignedData(iv), direction, nullptr) ||
        !EVP_CipherUpdate(context, writableData(output), &body, unsignedData(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context, writableData(output) + body, &tail)) {
        // An error left in the thread's queue would be taken for a TLS connection's.
        ERR_clear_error();
        throw std::invalid_argument("not a cipher text under this key");
    }
    output.resize(body + tail);
    return output;
}

} // namespace

std::string encrypt(std::string_view text, std::string_view key, std::string_view iv)
{
    if (text.empty())
        throw std::invalid_argument("The string which needs to be encrypted can not be null.");
    return toBase64(des(Encrypt, text, key, iv));
}

std::string decrypt(std::string_view base64, std::string_view key, std::string_view iv)
{
    if (base64.empty())
        throw std::invalid_argument("The string which needs to be decrypted can not be null.");
    return des(Decrypt, fromBase64(base64), key, iv);
}

std::string addSalt(std::string_view text)
{
    const std::size_t groups = text.empty() ? 0 : (text.size() - 1) / kSaltGroup;
    std::string salted;
    salted.reserve(text.size() + groups);
    for (const char salt : Utils::GetRandomString(static_cast<int>(groups))) {
        salted.append(text.substr(0, kSaltGroup)) += salt;
        text.remove_prefix(kSaltGroup);
    }
    salted += text;
    return salted;
}

std::string cutSalt(std::string_view text)
{
    std::string plain;
    for (std::size_t start = 0; start < text.size(); start += kSaltGroup + 1)
        plain += text.substr(start, kSaltGroup);
    return plain;
}

std::string seal(std::string_view text, std::size_t fillerLength)
{
    // The key and a filler, a filler and the iv: the cipher text goes between the two halves.
    const std::size_t half = kBlock + fillerLength;
    std::string inner = Utils::GetRandomString(static_cast<int>(2 * half));
    inner.insert(half, encrypt(text, inner.substr(0, kBlock), inner.substr(inner.size() - kBlock)));
    return addSalt(toBase64(inner));
}

std::string unseal(std::string_view sealed, std::size_t fillerLength)
{
    const std::size_t half = kBlock + fillerLength;
    std::string reached = cutSalt(sealed);
    try {
        const std::string inner = reached = fromBase64(reached);
        if (inner.size() < 2 * half)
            throw std::invalid_argument("too short to hold its key");
        reached = inner.substr(half, inner.size() - 2 * half);
        return decrypt(reached, inner.substr(0, kBlock), inner.substr(inner.size() - kBlock));
    } catch (const std::invalid_argument& failure) {
        UtilsLog::log(std::string("PubComDecode::err ") + failure.what());
        return reached;
    }
}

std::string PubComDecode(std::string_view message)
{
    return unseal(message, 0);
}

std::string PubComEncode(std::string_view json)
{
    return seal(json, 0);
}

} // namespace tumblor::NetWork

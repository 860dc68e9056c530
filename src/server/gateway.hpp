#pragma once

#include "foundation/value.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace tumblor::server {

/// Why a frame was not let in. The message never holds the key, the secret or a signature.
class Refusal : public std::runtime_error {
public:
    static constexpr int kMalformed = 400;
    static constexpr int kNotAllowed = 401;

    Refusal(int status, const char* reason) : std::runtime_error(reason), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

/// The server's end of the wire format: it lets in only frames made with its key and secret.
class Gateway {
public:
    struct Request {
        bool isLoginPath = false;
        std::string device;
        Value envelope;
    };

    Gateway(std::string key, std::string secret) : key_(std::move(key)), secret_(std::move(secret)) {}

    /// Both throw a `Refusal`, or another exception for a frame that makes no sense.
    void checkRegistration(std::string_view frame) const;
    Request open(std::string_view frame) const;

    /// The binary frame that carries a reply body.
    std::string reply(const Value& body) const;

private:
    std::string key_;
    std::string secret_;
};

} // namespace tumblor::server

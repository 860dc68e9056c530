/*
 * Runs a WebSocket client against servers started by the tests themselves and compares the events
 * it reports, in order. Client turns the callbacks into a list of strings, and its event method
 * waits for an entry, so a test can act on one side and then look at the other. ScriptedServer
 * deals in whole messages and can show a TLS certificate, while PlainServer is told when to accept
 * and writes messages built by hand, which the tests of limits need. A connection that opens
 * reports that first, then its messages, then its close; one that cannot open reports a single
 * failure.
 */
#include "engine/system/websocket.hpp"

#include "support/plain_server.hpp"
#include "support/scripted_server.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <optional>

namespace tumblor::test {
namespace {

using engine::SocketLoop;
using engine::WebSocket;
using testing::ElementsAre;

/// A socket that writes down its events.
struct Client {
    // The callbacks keep a pointer to this object, so a Client has to stay where it was built.
    explicit Client(const std::string& address)
    {
        socket.emplace(
            address,
            WebSocket::Events{
                .opened = [this] { events.emplace_back("opened"); },
                .text = [this](const std::string& text) { events.push_back("text " + text); },
                .binary = [this](const std::string& bytes) { events.push_back("binary " + bytes); },
                .closed = [this](int code,
                                 const std::string&) { events.push_back("closed " + std::to_string(code)); },
                .failed = [this](const std::string&) { events.emplace_back("failed"); },
            });
    }

    /// Waits for the event at that position.
    std::string event(std::size_t index)
    {
        // An event that does not come in time reads as "nothing", which turns a hang into an
        // ordinary mismatch.
        return eventually([&] { return events.size() > index; }) ? events[index] : "nothing";
    }

    // Declared before the socket and so destroyed after it, since the socket's callbacks write
    // here. The socket is optional so that a test can destroy it and still read the events.
    std::vector<std::string> events;
    std::optional<WebSocket> socket;
};

// Writes a certificate that is its own issuer, together with its key, to one PEM file, so both
// paths of the identity are the same. The same file can then be named as the list of trusted
// certificates.
SocketLoop::Identity selfSigned(const std::filesystem::path& folder, const std::string& host)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from an hour ago to an hour ahead, both counted in seconds from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // With no alternative names in the certificate, OpenSSL compares the host with this common
    // name.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // The signature covers the key, the dates and the names, so it comes after all of them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const auto path = folder / (host + ".pem");
    // The file is closed when the function returns, so the caller finds it complete.
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return {path, path};
}

TEST(WebSocket, CarriesTextAndBytesBothWaysAndReportsTheClose)
{
    setenv("http_proxy", "127.0.0.1:1", 1); // must not be used
    ScriptedServer server;
    Client client(server.address());
    // The constructor does not wait for the connection.
    EXPECT_EQ(client.socket->state(), WebSocket::State::Opening);
    ASSERT_EQ(client.event(0), "opened");

    // 300,001 bytes, with zeros that would end a C string and a last byte that is not valid UTF-8.
    const std::string large = std::string(300'000, '\0') + "\xff";
    client.socket->sendText("hello");
    client.socket->sendBinary(large);
    const auto first = server.next();
    const auto second = server.next();
    EXPECT_TRUE(first.bytes == "hello" && !first.binary);
    EXPECT_TRUE(second.bytes == large && second.binary);

    server.sendBinary(large);
    server.sendText("bye");
    // The hang-up directly follows two messages, and both still have to arrive ahead of the close.
    server.hangUp();
    EXPECT_TRUE(client.event(1) == "binary " + large);
    EXPECT_EQ(client.event(2), "text bye");
    EXPECT_EQ(client.event(3), "closed 1000");
    EXPECT_EQ(client.socket->state(), WebSocket::State::Closed);
}

TEST(WebSocket, ADestroyedSocketDeliversWhatWasSentAndThenStaysSilent)
{
    ScriptedServer server;
    Client client(server.address());
    ASSERT_EQ(client.event(0), "opened");
    ASSERT_TRUE(eventually([&] { return server.opened() == 1; }))
        << "the server's end opens after the client's";
    // No frame is run between this message and the reset, so its arrival has had no chance to be
    // reported.
    server.sendText("too late");
    client.socket->sendText("last words");
    client.socket.reset();

    EXPECT_EQ(server.next().bytes, "last words");
    ASSERT_TRUE(eventually([&] { return server.closed() == 1; }));
    // One more frame would deliver an event left waiting for the destroyed socket.
    engine::scene::runFrame(0);
    EXPECT_THAT(client.events, ElementsAre("opened"));
}

constexpr std::size_t kMebibyte = std::size_t{1} << 20U;

TEST(WebSocket, AMessageBeyondTheLimitClosesTheConnection)
{
    PlainServer server;
    Client client(server.address());
    server.accept();
    ASSERT_EQ(client.event(0), "opened");
    // Exactly the limit, which must still pass.
    server.write(PlainServer::message(PlainServer::kText, std::string(SocketLoop::kLargestMessage, 'x')));
    // More comes after the byte that is one too many.
    server.write(
        PlainServer::message(PlainServer::kText, std::string(SocketLoop::kLargestMessage + kMebibyte, 'x')));
    // 1009 is the protocol's code for a message that is too big.
    EXPECT_EQ(server.closeCode(), 1009);
    EXPECT_EQ(client.event(1).size(), std::string("text ").size() + SocketLoop::kLargestMessage);
    // The cut keeps a message of full size out of the failure text, should one arrive here instead
    // of the close.
    EXPECT_EQ(client.event(2).substr(0, 20), "closed 1009");
}

TEST(WebSocket, WhatWaitsForTheFramesHasABound)
{
    // With tiny messages the fixed charge for each one matters; with large ones their bytes do.
    for (const std::size_t size : {std::size_t{4}, kMebibyte}) {
        PlainServer server;
        Client client(server.address());
        server.accept();
        ASSERT_EQ(client.event(0), "opened");

        // No frame runs, as in a minimised window.
        const std::size_t held = WebSocket::kMostUnreadBytes / (size + WebSocket::kBytesPerMessage);
        std::string flood;
        for (std::size_t message = 0; message <= held; ++message)
            flood += PlainServer::message(PlainServer::kText, std::string(size, 'x'));
        server.write(flood);
        EXPECT_EQ(server.closeCode(), SocketLoop::kPolicyViolation) << size;

        // Index 0 is the opening and 1 to held are the messages that fitted, so the close follows
        // at held + 1 and the one too many is never reported.
        EXPECT_TRUE(client.event(held + 1) == "closed 1008") << size;
        EXPECT_EQ(client.events.size(), held + 2) << size;
    }
}

TEST(WebSocket, AnAddressThatCannotBeOpenedFailsOnce)
{
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing listens.
    const std::string nobodyListens = ScriptedServer().address();
    for (const std::string address : {nobodyListens.c_str(), "", "http://127.0.0.1:1/", "ws://",
                                      "ws://127.0.0.1:99999/", "ws://127.0.0.1:1/\r\nCookie: x"}) {
        Client client(address);
        // Only waits; what was reported is checked below, after the closing and a further frame
        // have given a second event the chance to appear.
        client.event(0);
        WebSocket::finishClosing();
        engine::scene::runFrame(0);
        EXPECT_THAT(client.events, ElementsAre("failed")) << address;
    }
}

TEST(WebSocket, AnAddressNamesAPortOfSixteenBitsAsWrittenAndFitsTheHandshake)
{
    // 4294967297 is 2^32 + 1 and would pass for port 1 if cut to 32 bits, just as 65536 would
    // become 0 in 16 bits. The digits therefore have to be judged as written.
    for (const auto& [address, fits] : {std::pair{"ws://127.0.0.1:1/", true},
                                        {"wss://host:65535", true},
                                        {"ws://[::1]:8080/websocket", true},
                                        {"wss://host/websocket", true},
                                        {"ws://127.0.0.1:4294967297/", false},
                                        {"wss://host:99999", false},
                                        {"ws://127.0.0.1:0/", false},
                                        {"ws://127.0.0.1:/", false},
                                        {"ws://127.0.0.1:80x/", false},
                                        {"ws://[::1]:65536/", false}})
        EXPECT_EQ(SocketLoop::isAddress(address), fits) << address;

    // The longest address still opens, where the library cannot send a handshake much past 4 KB.
    ScriptedServer server;
    std::string longest = server.address() + "/";
    // Pads the path until the whole address has exactly the greatest length allowed.
    longest.resize(SocketLoop::kLongestAddress, 'x');
    EXPECT_TRUE(SocketLoop::isAddress(longest));
    EXPECT_EQ(Client(longest).event(0), "opened");
    EXPECT_FALSE(SocketLoop::isAddress(longest + "x"));
    EXPECT_EQ(Client(longest + "x").event(0), "failed");
}

ScriptedServer tlsServer(const SocketLoop::Identity& identity)
{
#ifdef __SANITIZE_ADDRESS__
    // libwebsockets loses a loop's TLS context when a second secure loop starts during the first one's life,
    // as each client does here during its server's.
    const __lsan::ScopedDisabler leaksAllowed;
#endif
    // The server is built directly in the caller's variable, while the leak exemption above is
    // still in force.
    return ScriptedServer(identity);
}

TEST(WebSocket, TlsNeedsATrustedCertificateForThatHost)
{
    const TempFolder folder;
    const auto ours = selfSigned(folder.path(), "localhost");
    const auto foreign = selfSigned(folder.path(), "elsewhere.invalid");
    // The variable names the file from which OpenSSL takes its default trusted certificates, so it
    // is set before the client starts. Earlier sockets are finished first, to keep one case from
    // reaching into the next.
    const auto outcome = [](const SocketLoop::Identity& shown, const SocketLoop::Identity& trusted) {
        WebSocket::finishClosing();
        setenv("SSL_CERT_FILE", trusted.certificate.c_str(), 1);
        const ScriptedServer server = tlsServer(shown);
        return Client("wss://localhost:" + std::to_string(server.port()) + "/websocket").event(0);
    };
    EXPECT_EQ(outcome(ours, ours), "opened");
    EXPECT_EQ(outcome(ours, foreign), "failed");
    // The certificate is trusted here, but it names another host than localhost.
    EXPECT_EQ(outcome(foreign, foreign), "failed");
}

} // namespace
} // namespace tumblor::test

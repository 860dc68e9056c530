#pragma once

#include "foundation/delayed_process.hpp"
#include "foundation/events/listener.hpp"
#include "foundation/net_work.hpp"
#include "foundation/value.hpp"

#include <array>
#include <memory>

namespace engine {
class WebSocket;
}

namespace tumblor {

/// The one connection to the game server: it opens the socket, writes and reads the frames and keeps the
/// heartbeat going. What to do about a dropped line is for `NetWorkCtrl` to say.
///
/// The static operations act on the game's connection, `Instance`, or on the transport they are given.
class NetWorkSocket : public Listener {
public:
    static constexpr int HEARTBEAT_TIME = 25'000;

    /// How long the server has to acknowledge the registration of a new socket, and then to answer its
    /// login; well above what a slow mobile network takes. Past it the connection counts as failed.
    static constexpr int kAnswerMillis = 30'000;

    /// So many heartbeats in a row may go unanswered; the next one finds the connection failed instead.
    static constexpr int kMostUnansweredHeartbeats = 2;

    static NetWorkSocket& Instance();

    /// Whether the socket is open and the server has answered a login on it.
    static bool getSocketLoginSucc(const NetWorkSocket& transport = Instance());

    /// Whether there is no open socket.
    static bool netWorkIsOffLine(const NetWorkSocket& transport = Instance());

    // Opening and closing.

    /// Takes the connection data of an attempt, and opens a socket unless there is one.
    void init(const Value& connection);
    void initScoket(const std::string& host);
    void disposeSocket();

    /// Closes the socket so that no reconnect follows.
    static void outAction(NetWorkSocket& transport = Instance());

    // Sending. Without an open socket, the two requests start the drop handling instead.

    static void requestText(const std::string& text, NetWorkSocket& transport = Instance());

    /// Signs, compresses, scrambles and sends an envelope. Throws if it is too long for the compressor.
    static void request(const Value& body, bool login, bool reSend, NetWorkSocket& transport = Instance());
    void send(const std::string& text, const std::string& bytes, bool binary);

    // The socket's events. A socket that has been replaced raises none.

    void OnOpen();
    void OnClosed(int code, const std::string& message);
    void OnError(const std::string& ex);

    /// Both throw for a malformed frame, and leave the connection as it is.
    void OnMessageRecv(const std::string& message);
    void OnBinaryRecv(const std::string& bytes);

    // The heartbeat.

    void openHeart();
    void heartbeat();
    void clearAllTime();

    // Signing (net_work_socket_signing.cpp). Any thread may call these.

    /// The signed headers, in signing order.
    static constexpr std::array<std::string_view, 5> filterKey{
        "X-Ca-Key", "X-Ca-Nonce", "X-Ca-Signature-Method", "X-Ca-Timestamp", "X-Ca-Version"};

    static std::string getContentMD5(std::string_view body);

    /// These take an outer request whose header values are still plain texts.
    static std::string getSignature(const Value& request, std::string_view secret);
    static std::string _getSignedHeader(const Value& request);
    static std::string _buildUrl(const Value& request);

    static constexpr auto& encrypt = NetWork::encrypt;
    static constexpr auto& decrypt = NetWork::decrypt;
    static constexpr auto& addSalt = NetWork::addSalt;
    static constexpr auto& cutSalt = NetWork::cutSalt;

    // Events of the centre.

    void on(std::string_view eventName, std::string_view methodName);
    void off(std::string_view eventName, std::string_view methodName);
    Handlers handlers() const override;

    void onIOError();
    void eventClose();
    void socketSucc() {}
    void onOffline(const std::vector<std::string>& paramsValue);
    void onHeartbeat(const std::vector<std::string>& frame);

protected:
    NetWorkSocket();

private:
    bool isOpen() const;
    bool readyToSend();
    void listenOnce(std::string_view eventName, std::string_view methodName);
    void ignoreDrops();
    void dispatch(const std::string& text);
    void takeReply(const Value& reply);

    /// What a socket error does: the socket is let go and the drop handling follows.
    void fail(const std::string& ex);

    /// Has the server answer within `kAnswerMillis`, or the connection fails.
    void awaitAnswer(std::string_view what);
    void stopAwaiting();

    /// Fails the connection of a server that has fallen silent, and says so in one line.
    void giveUp(const std::string& silence);

    /// The outer request around an envelope, as it goes on the wire.
    Value signedRequest(const Value& body, bool login) const;

    /// The connection data of the current attempt.
    std::unique_ptr<Value> data;

    std::unique_ptr<engine::WebSocket> socket;
    bool isSocketLoginSucc = false;
    DelayedProcess delayedProcess;

    /// A server that has opened the socket and then says nothing would otherwise hold the game for good.
    DelayedProcess answerWait_;
    /// Counts the waits begun and ended, so that a wait knows whether it is still the current one.
    int answerWaits_ = 0;
    int unansweredHeartbeats_ = 0;
    /// Counts the beats armed and stopped, so that a beat knows whether its chain still runs.
    int heartbeats_ = 0;
};

} // namespace tumblor

#pragma once

#include "foundation/net_work.hpp"
#include "foundation/value.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tumblor {

/// Runs the session with the game server: numbers every request and keeps it until it is answered, resends
/// after each login, posts the replies, and brings the link back after a drop or a pause.
class NetWorkCtrl {
public:
    static NetWorkCtrl& Instance();

    /// Makes a connection attempt; `isDrop` is false only for the first.
    static void ConnectServer(bool isDrop);

    /// Has the next attempt clear the address that a server has stored. The state need not be loaded yet.
    void forgetNextURL() { nextURLIsStale_ = true; }

    /// Whether the client is logged in on an open socket.
    bool isNetValid() const;

    /// Whether a server may send the next connections to that address: one that a socket can open, and from a
    /// server reached through TLS only one reached through TLS.
    bool mayMoveTo(const std::string& address) const;

    /// How many requests wait for their reply.
    std::size_t unanswered() const { return msgBuffer.size(); }

    /// Numbers and completes the envelope, and sends it now or after the next login. One that is too long to
    /// send is logged as an error and given up.
    void SendWebSocketRequest(Value& msg);
    void SendTextWebSocketRequest(const std::string& text, bool isBinaryType);

    /// Takes the body of a reply, and posts it under its type.
    void onMessage(const Value& msgData);

    /// Resends what is unanswered, in ascending number.
    void onLoadingSucc(const std::string& loginSeq);

    /// Lets go of the socket and connects again in five seconds. The third attempt in a row that fails on the
    /// address that a server has stored, each before a login was answered, has that address forgotten.
    void onDropLine();
    void resetReConnetCount() { reConnetCount = 0; }

    /// Pauses for as long as the "offline" frame in the first element says.
    void onOffline(const std::vector<std::string>& paramsValue);

    /// Closes the link and connects again after that many seconds. Throws as `pauseMillis` does.
    void offline(float secondTime);

    /// Throws for a pause that is negative or too long for the timer. A pause lasts a second at least.
    static int pauseMillis(double seconds);

    static constexpr auto& PubComDecode = NetWork::PubComDecode;

private:
    /// Orders decimal texts as their numbers.
    struct ByNumber {
        bool operator()(const std::string& left, const std::string& right) const
        {
            return left.size() == right.size() ? left < right : left.size() < right.size();
        }
    };

    NetWorkCtrl() = default;

    /// Draws the run's first number, unless there is one.
    void startNumbering();
    Value connectionData() const;
    void transmit(const Value& msg, bool login, bool reSend);
    void countFailureOfNextURL();

    /// The connection data of the latest attempt; missing before the first.
    static Value parm;

    /// The JSON text of each unanswered envelope, by its number.
    std::map<std::string, std::string, ByNumber> msgBuffer;
    int seq = 0;
    std::string os = "browser";
    int reConnetCount = 0;
    bool firstConnect = true;
    std::string _randomStr;

    /// The number of the login request whose reply is still to start the resend, or empty.
    std::string awaitedLogin_;
    bool nextURLIsStale_ = false;
    int failuresOfNextURL_ = 0;
    /// Whether the latest attempt has been let in by a login reply.
    bool attemptLoggedIn_ = false;
};

} // namespace tumblor

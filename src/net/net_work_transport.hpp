#pragma once

#include "foundation/net_work.hpp"
#include "foundation/value.hpp"

#include <string>

/// A second transport to the game server, beside the text codec: the operations and frames of
/// `NetWorkSocket`, on a socket of its own. The game talks through `NetWorkSocket` alone and nothing opens
/// this one. What it hears reaches `NetWorkCtrl` as the game's connection has it, its drops among them, after
/// which `NetWorkCtrl` connects the game's connection again.
namespace tumblor::NetWork {

/// Takes the connection data of an attempt, and opens a socket unless there is one.
void init(const Value& connection);
void disposeSocket();

/// Closes the socket so that no reconnect follows.
void outAction();

/// Whether the socket is open and the server has answered a login on it.
bool getSocketLoginSucc();

/// Whether there is no open socket.
bool netWorkIsOffLine();

// Sending. Without an open socket, the two requests start the drop handling instead.

void requestText(const std::string& text);

/// Signs, compresses, scrambles and sends an envelope. Throws if it is too long for the compressor.
void request(const Value& body, bool login, bool reSend);
void send(const std::string& text, const std::string& bytes, bool binary);

} // namespace tumblor::NetWork

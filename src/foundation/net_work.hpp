#pragma once

#include <string>
#include <string_view>

/// The salted DES text codec. It keeps texts from casual eyes and no more: the keys travel with them.
/// The namespace also holds a second transport to the game server, in net/net_work_transport.hpp.
namespace tumblor::NetWork {

/// Base64 of the text under DES-CBC. Throws for an empty text, and unless key and iv have 8 ASCII characters.
std::string encrypt(std::string_view text, std::string_view key, std::string_view iv);

/// Throws as `encrypt` does, and for malformed Base64 or a wrong padding.
std::string decrypt(std::string_view base64, std::string_view key, std::string_view iv);

/// Puts a random character after each group of eight that more text follows.
std::string addSalt(std::string_view text);
std::string cutSalt(std::string_view text);

/// A text that carries its own fresh key: salted Base64 of key, filler, cipher text, filler and iv.
std::string seal(std::string_view text, std::size_t fillerLength);

/// Undoes `seal`. Never throws: when a step fails it logs and returns the text as far as it got.
std::string unseal(std::string_view sealed, std::size_t fillerLength);

/// The JSON text in an answer of the native utility plugin, and the answer that holds a JSON text.
std::string PubComDecode(std::string_view message);
std::string PubComEncode(std::string_view json);

} // namespace tumblor::NetWork

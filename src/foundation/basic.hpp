#pragma once

#include "foundation/value.hpp"

#include <string>

/// The client's configuration: built-in defaults, overridden at start-up by what the native layer says.
namespace tumblor::Basic {

inline std::string VERSION = "1.0.9";
inline std::string pg = "tumblor";
inline std::string server = "ws://127.0.0.1:9090/websocket";
inline std::string GAME_NAME = "Tumblor";
inline std::string star_email = "support@example.org";
inline std::string eventPrefix = "le_";
inline std::string nativeType = "browser";

/// Turns on the SDK plugin, its ads and its remote reward switch.
inline bool isPimo = false;

/// The debug panel's switch: videos count as watched at once and interstitials are skipped.
inline bool tmpDebug = false;

inline std::string local;
inline std::string langCode;
inline std::string country;
inline std::string currencySymbol;
inline std::string currency;

/// The gateway's credentials, those of the packaged configuration until they are set. Never log them.
const std::string& appKey();
void appKey(std::string key);
const std::string& appSecret();
void appSecret(std::string secret);

/// The resource "Data/Config", read on first use.
const Value& packagedConfig();

/// Asks the native layer for its version and system information, and applies both.
void init();

/// The missing value changes nothing. A key that a map lacks is an error, with the keys before it applied.
void applyVersionInfo(const Value& info);
void applySystemInfo(const Value& info);

/// Whether this is the plain edition without native services, which it never is.
bool isWhite();
bool isDebug();
bool isBrowser();
std::string getOsType();

} // namespace tumblor::Basic

#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// A clock that follows the server's once a heartbeat has told it the time, and dates as text.
namespace tumblor::Utils {

/// The server's time at the last heartbeat and the device's time then, in milliseconds since 1970; 0 for
/// none.
inline std::int64_t heartTime = 0;
inline std::int64_t lastTime = 0;

void updateHeartTime(std::int64_t serverMillis);

/// Milliseconds since 1970 on the server's clock, or on the device's until the first heartbeat.
std::int64_t currentTime();
int currentSecond();

/// Milliseconds since 1970 on the device's clock, never shifted.
std::string GetTimeStamp();

/// Seconds from 1970-01-01 00:00 to now, both read off the device's wall clock.
double localSeconds();

/// The local date and time of an instant, in the zone's offset of 1 January 1970.
std::tm GetDateTime(std::int64_t seconds);

/// "20220305"; 0 means now.
std::string Date2Int(std::int64_t seconds = 0);

/// "2022.03.05"
std::string formatShortDate(std::int64_t seconds);

/// "03.05 17:30:00"
std::string formatLongDate(std::int64_t seconds);

} // namespace tumblor::Utils

#include "foundation/utils/clock.hpp"

#include "engine/system/clock.hpp"

#include <fmt/chrono.h>

namespace tumblor::Utils {
namespace {

constexpr int kMillisPerSecond = 1000;

/// The seconds by which the device's wall clock is ahead of UTC at an instant.
std::int64_t zoneOffset(std::time_t instant)
{
    return fmt::localtime(instant).tm_gmtoff;
}

} // namespace

void updateHeartTime(std::int64_t serverMillis)
{
    lastTime = engine::clock::unixMillis();
    heartTime = serverMillis;
}

std::int64_t currentTime()
{
    const std::int64_t now = engine::clock::unixMillis();
    if (heartTime == 0 || lastTime == 0)
        return now;
    // Unsigned, because the server may name any time at all and the sum must not overflow.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(heartTime) + (now - lastTime));
}

int currentSecond()
{
    return static_cast<int>(currentTime() / kMillisPerSecond);
}

std::string GetTimeStamp()
{
    return std::to_string(engine::clock::unixMillis());
}

double localSeconds()
{
    const std::int64_t now = engine::clock::unixMillis();
    return static_cast<double>(now + zoneOffset(now / kMillisPerSecond) * kMillisPerSecond) /
           kMillisPerSecond;
}

std::tm GetDateTime(std::int64_t seconds)
{
    return fmt::gmtime(seconds + zoneOffset(0));
}

std::string Date2Int(std::int64_t seconds)
{
    return fmt::format("{:%Y%m%d}", GetDateTime(seconds == 0 ? currentSecond() : seconds));
}

std::string formatShortDate(std::int64_t seconds)
{
    return fmt::format("{:%Y.%m.%d}", GetDateTime(seconds));
}

std::string formatLongDate(std::int64_t seconds)
{
    return fmt::format("{:%m.%d %H:%M:%S}", GetDateTime(seconds));
}

} // namespace tumblor::Utils

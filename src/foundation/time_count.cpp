#include "foundation/time_count.hpp"

#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace tumblor {

std::string TimeCount::timerZone(double seconds)
{
    UtilsLog::log("time:" + generalText(seconds));
    const std::int64_t whole = roundToLong(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace tumblor

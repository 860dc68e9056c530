#pragma once

#include "engine/system/clock.hpp"
#include "foundation/delayed_process.hpp"
#include "foundation/utils/clock.hpp"
#include "foundation/utils_log.hpp"

namespace tumblor {

/// Logs when and how one of the link's delays ended: its tag if it elapsed, the reason if it did not.
inline void logDelay(const DelayedProcess::Result& result, std::string_view gap = "")
{
    std::string line = result.IsSuccess ? "{0}:延时执行{1}" : "{0}:延时失败,{1}";
    line += Utils::formatLongDate(engine::clock::unixMillis() / 1000);
    UtilsLog::log(line.append(gap).append(result.ex.value_or(result.request)));
}

} // namespace tumblor

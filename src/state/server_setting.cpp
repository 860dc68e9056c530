/*
 * Passes one named server setting to a callback and contains its failure, so that a caller can
 * apply several settings in turn.
 */
#include "state/server_setting.hpp"

#include "foundation/utils_log.hpp"

#include <fmt/core.h>

#include <exception>

namespace tumblor {

void takeSetting(const Value& settings, std::string_view name, const std::function<void(const Value&)>& take)
{
    if (!has(settings, name))
        return;
    try {
        // Nothing is rolled back: `take` should change its target last, as `replaceTable` does.
        take(field(settings, name));
    } catch (const std::exception& failure) {
        UtilsLog::logError(fmt::format("The server's {} is ignored: {}", name, failure.what()));
    }
}

} // namespace tumblor

#include "foundation/utils_log.hpp"

#include "engine/system/log.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::UtilsLog {
namespace {

std::string line(std::string_view text)
{
    return std::string("UtilsLog:: ").append(text);
}

} // namespace

void log(std::string_view text)
{
    engine::log::info(line(text));
}

void logError(std::string_view text)
{
    engine::log::error(line(text));
}

std::string describe(const Value& value)
{
    return value.is_string() || value.is_null() ? toText(value) : toJson(value);
}

} // namespace tumblor::UtilsLog

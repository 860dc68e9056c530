#pragma once

#include "foundation/value.hpp"

#include <functional>
#include <string_view>

namespace tumblor {

/// Hands the server's setting of that name, when it sent one, to `take`. A setting that cannot be read is
/// logged and skipped, and what it would have replaced stays: it costs itself, and neither the other settings
/// nor the start.
void takeSetting(const Value& settings, std::string_view name, const std::function<void(const Value&)>& take);

} // namespace tumblor

#pragma once

#include "engine/scene/component.hpp"

#include <string>

namespace tumblor {

/// Writes countdowns.
class TimeCount : public engine::Component {
public:
    /// "01:02:05"; the hours have no upper limit.
    static std::string timerZone(double seconds);
};

} // namespace tumblor

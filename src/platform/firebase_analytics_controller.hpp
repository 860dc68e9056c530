#pragma once

#include "engine/scene/math.hpp"

#include <string>
#include <string_view>

/// A further analytics channel. It has no back end, so its reports go nowhere.
namespace tumblor::FirebaseAnalyticsController {

inline void ReportAdView(std::string_view /*adName*/) {}
inline void ReportEvent(std::string_view /*eventName*/) {}
inline void ReportLevelComplete(int /*levelNumber*/) {}
inline void ReportLevelFailed(int /*levelNumber*/) {}
inline void ReportZoneOpened(engine::Vec2 /*coordinates*/) {}

/// "levelNumber" becomes "level_number".
std::string FormatParameter(std::string_view text);

} // namespace tumblor::FirebaseAnalyticsController

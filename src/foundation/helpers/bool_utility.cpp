/*
 * Answers range, rectangle and chance questions, and keeps flags as integer preferences.
 */
#include "foundation/helpers/bool_utility.hpp"

#include "engine/system/preferences.hpp"

#include <glm/common.hpp>

namespace tumblor::BoolUtility {

bool IsNullOrEmpty(std::string_view text)
{
    return text.empty();
}

bool Order(float bound, float value, float otherBound)
{
    // Sorting the bounds lets (5, 3, 1) pass like (1, 3, 5); equal bounds admit nothing.
    return value > std::min(bound, otherBound) && value < std::max(bound, otherBound);
}

bool Order(int least, int value, int most)
{
    return value >= least && value <= most;
}

engine::Rect FlipNegative(const engine::Rect& rect)
{
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

bool Intersect(const engine::Rect& first, const engine::Rect& second)
{
    // Corners are put in order first, so a rectangle given backwards is compared by the area it
    // spans.
    return !engine::intersection(FlipNegative(first), FlipNegative(second)).isEmpty();
}

bool Percent(int value)
{
    return value >= engine::random::integer(0, 100);
}

void SetBool(std::string_view key, bool value)
{
    engine::preferences::setInt(key, value ? 1 : 0);
}

bool GetBool(std::string_view key, bool fallback)
{
    // A stored integer other than 1 reads as false.
    return engine::preferences::getInt(key, fallback ? 1 : 0) == 1;
}

} // namespace tumblor::BoolUtility

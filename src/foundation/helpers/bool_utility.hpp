#pragma once

#include "foundation/helpers/tools.hpp"

/// Small questions with a yes or a no for an answer.
namespace tumblor::BoolUtility {

using Tools::UpdateListByItem;

template <class Flags>
void InitValue(Flags& flags, bool value)
{
    std::fill(std::begin(flags), std::end(flags), value);
}

bool IsNullOrEmpty(std::string_view text);

/// Whether the value lies strictly between the bounds, whichever is the larger.
bool Order(float bound, float value, float otherBound);

/// Whether the value lies within the bounds, which count as inside.
bool Order(int least, int value, int most);

/// The same rectangle with its corners in order.
engine::Rect FlipNegative(const engine::Rect& rect);

bool Intersect(const engine::Rect& first, const engine::Rect& second);

/// Whether the value is at least a whole number drawn from 0 to 99.
bool Percent(int value);

/// A flag as an integer preference.
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool fallback = false);

} // namespace tumblor::BoolUtility

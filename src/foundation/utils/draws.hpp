#pragma once

#include "foundation/value.hpp"

#include <vector>

/// The random draws of the reward economy.
namespace tumblor::Utils {

/// A number between the bounds, in either order, rounded to so many decimals; equal bounds come back as is.
double randomNumber(double begin, double end, int decimals);

/// `randomNumber` between the first two elements of a list.
double randomFromList(const Value& pair, int decimals);

/// The index of a pick in which each weight is its share; 0 when nothing can be picked.
int getNormalityNumByRandom(const std::vector<double>& weights);

/// Yes or no, avoiding streaks, out of quotas in the ratio `per1` to `per0`. The map `store` keeps the
/// history.
bool randomPercent(int per0, int per1, Value& store);

/// The greatest common divisor; 0 unless both are positive.
int hcf(int first, int second);

} // namespace tumblor::Utils

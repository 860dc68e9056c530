#include "foundation/utils/draws.hpp"

#include "engine/system/random.hpp"
#include "foundation/numbers.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace tumblor::Utils {
namespace {

/// The answer that came up last becomes this much less likely, and the other this much more.
constexpr double kStreakDamping = 5;

bool drawWithinQuotas(double yesLeft, double noLeft, const Value& history)
{
    if (yesLeft < 0 || noLeft < 0)
        return yesLeft >= 0;
    if (!history.empty()) {
        const double towardsYes = toBool(history.back()) ? 1 / kStreakDamping : kStreakDamping;
        yesLeft *= towardsYes;
        noLeft /= towardsYes;
    }
    return engine::random::unit() * (yesLeft + noLeft) < yesLeft;
}

} // namespace

double randomNumber(double begin, double end, int decimals)
{
    if (begin == end)
        return begin;
    const auto [least, most] = std::minmax(begin, end);
    return roundHalfEven(least + (most - least) * engine::random::unit(), decimals);
}

double randomFromList(const Value& pair, int decimals)
{
    return randomNumber(toDouble(pair.at(1)), toDouble(pair.at(0)), decimals);
}

int getNormalityNumByRandom(const std::vector<double>& weights)
{
    const double pick = engine::random::unit() * std::accumulate(weights.begin(), weights.end(), 0.0);
    double sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (weights[i] != 0 && sum > pick)
            return static_cast<int>(i);
    }
    return 0;
}

bool randomPercent(int per0, int per1, Value& store)
{
    const int common = hcf(per0, per1);
    store["hcf"] = common;
    const int divisor = std::max(common, 1);
    Value& history = store["list"];

    int yesLeft = per1 / divisor;
    int noLeft = per0 / divisor;
    for (const Value& result : history)
        --(toBool(result) ? yesLeft : noLeft);

    const bool yes = drawWithinQuotas(yesLeft, noLeft, history);
    history.push_back(yes ? 1 : 0);
    return yes;
}

int hcf(int first, int second)
{
    return first > 0 && second > 0 ? std::gcd(first, second) : 0;
}

} // namespace tumblor::Utils

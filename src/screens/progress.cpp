/*
 * Turns an amount and its target into the fill of a bar, and shows the toast for a card that is
 * still out of reach.
 */
#include "screens/progress.hpp"

#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"

#include <algorithm>

namespace tumblor {
namespace {

/// Less than this would vanish in the bar's round end.
constexpr float kLeastFill = 0.075F;

} // namespace

void fillProgress(engine::Image& bar, double value, double target)
{
    const float fraction = target == 0 ? 1 : static_cast<float>(value) / static_cast<float>(target);
    UtilsLog::log("进度条：" + generalText(fraction));
    // 1 of 100 gives 0.01, which is raised to 0.075; 150 of 100 is cut to 1. Zero or less leaves
    // the bar empty.
    bar.fill = fraction > 0 ? std::clamp(fraction, kLeastFill, 1.0F) : 0;
}

void toastNotEnough()
{
    Global::Toast(Word::view("NotEnough"), kHighToast);
}

} // namespace tumblor

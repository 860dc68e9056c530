/*
 * Fills the panel for one order and runs a one-second countdown in its time label. setData clears
 * what the last order left, then picks by status whether there is a wait to show; showWaiting
 * starts the countdown and keeps its handle, so that the next setData can stop it.
 */
#include "screens/redeem/redeem_success_panel.hpp"

#include "engine/ui/button.hpp"
#include "foundation/language/word.hpp"
#include "foundation/time_count.hpp"
#include "foundation/utils/clock.hpp"
#include "foundation/utils_log.hpp"
#include "screens/redeem/gift.hpp"
#include "screens/redeem/order_status.hpp"

#include <algorithm>

namespace tumblor {
namespace {

using namespace engine;

constexpr int kSecondsPerDay = 86'400;
constexpr int kHoursPerDay = 24;

} // namespace

void RedeemSuccessPanel::onCreate()
{
    dayText = part<Text>("dayText");
    timeText = part<Text>("timeText");
    // The template's own text, kept before setData first overwrites it.
    noTime_ = timeText->text();
    onTap(*this, "CloseView", &RedeemSuccessPanel::CloseView);
}

void RedeemSuccessPanel::setData(const Value& order)
{
    // The panel is reused, and an earlier order's waiting is not this one's.
    countdown_.stop();
    timeText->setText(noTime_);
    dayText->setText("");

    const OrderStatus status = statusOf(order);
    if (status == OrderStatus::Processing) {
        const int seconds = stageNumber(order, "time");
        for (const int stamp : {seconds, stageNumber(order, "tag"), Utils::currentSecond()})
            UtilsLog::log("时间戳：" + std::to_string(stamp));
        // Stands until the first tick a second later. It holds whole days as hours: 200,000
        // seconds are 2 days, hence 48:00:00, and anything under a day gives 0:00:00.
        timeText->setText(std::to_string(seconds / kSecondsPerDay * kHoursPerDay) + ":00:00");
        showWaiting(seconds);
    } else if (status == OrderStatus::Verifying) {
        showWaiting(stageNumber(order, "time"));
    }
    Gift{part<Image>("headImage"), part<Image>("iconImage"), part<Text>("numberText")}.show(order);
}

void RedeemSuccessPanel::showWaiting(int seconds)
{
    countdown_ = run(TimeDown(seconds, timeText));
    // Rounded down but never below 1: 200,000 seconds read as 2 days, and 3,600 as 1.
    dayText->setText(Word::view("RewardDay", std::to_string(std::max(seconds / kSecondsPerDay, 1))));
}

Routine RedeemSuccessPanel::TimeDown(double seconds, Ref<Text> text)
{
    // With 0 seconds or fewer the label keeps what setData wrote.
    while (seconds > 0 && text) {
        co_await engine::seconds(1);
        text->setText(TimeCount::timerZone(--seconds));
    }
}

} // namespace tumblor

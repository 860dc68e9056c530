/*
 * Fills an order's card by its status. Both timed stages show the watched count against the needed
 * one and answer the seconds left; the other two replace those parts with a message and answer
 * nothing.
 */
#include "screens/redeem/tag_scroll_view.hpp"

#include "foundation/language/word.hpp"
#include "foundation/utils/clock.hpp"
#include "screens/progress.hpp"
#include "screens/redeem/gift.hpp"
#include "screens/redeem/order_status.hpp"

namespace tumblor {

using namespace engine;

std::optional<double> TagScrollView::setData(const Value& order) const
{
    Gift{part<Image>("imgGift"), part<Image>("imgCoin"), part<Text>("txtGift")}.show(order);
    switch (statusOf(order)) {
    case OrderStatus::Processing: showTag("Image/tag_orange", "Processing"); return showStage(order);
    case OrderStatus::Verifying: showTag("Image/tag_blue", "Verifying"); return showStage(order);
    case OrderStatus::InReview:
        showTag("Image/tag_green", "InReview");
        showOutcome("reviewText", "ReviewDays");
        break;
    case OrderStatus::Failed:
        showTag("Image/tag_gray", "Failed");
        showOutcome("failedText", "FailedComplete");
        break;
    }
    // Tells the caller that there is no time to count down, which 0 or a negative number would
    // not.
    return std::nullopt;
}

void TagScrollView::showTag(std::string_view picture, std::string_view word) const
{
    part<Image>("imgTag").setSprite(picture);
    part<Text>("txtTag").setText(Word::view(word));
}

double TagScrollView::showStage(const Value& order) const
{
    const int needed = stageNumber(order, "need");
    const int watched = stageNumber(order, "video");
    part<Text>("txtCoin").setText(Word::view("ProcessingMsg", std::to_string(needed)));
    part<Text>("txtCell").setText(
        Word::view("ProcessingBar", std::to_string(watched), std::to_string(needed)));
    fillProgress(part<Image>("bar"), watched, needed);
    // The end of the stage less the present: a tag of 1,000, a time of 600 and a clock at 1,200
    // leave 400, and a stage that is past gives a negative number. The cast makes the sum a
    // double, as 2,000,000,000 plus 200,000,000 would not fit a 32-bit int.
    return static_cast<double>(stageNumber(order, "tag")) + stageNumber(order, "time") -
           Utils::currentSecond();
}

void TagScrollView::showOutcome(std::string_view heading, std::string_view word) const
{
    for (const auto* stagePart : {"deliverText", "txtTime", "txtCoin", "barBg", "timeBg"})
        part(stagePart).hide();
    part(heading).show();
    part("reviewDesc").show();
    part<Text>("reviewDesc").setText(Word::view(word));
}

} // namespace tumblor

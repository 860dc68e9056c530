/*
 * Leads the player through three pages, of which showPage has one visible at a time. Page one
 * asks, page two takes the stars, and onBtnPage2OK sends four or five to the store and fewer to
 * the feedback page. starNum holds the choice as an index from 0, with -1 for none, and the lit
 * stars and the OK buttons are drawn from it. RatingSelectStar notes where the finger is and does
 * not change the choice.
 */
#include "screens/settings/rating.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/basic.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils/clock.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/panel_manager.hpp"
#include "game/shell/sound_contrl.hpp"
#include "platform/andrio.hpp"
#include "screens/settings/contact_us.hpp"
#include "state/local_data.hpp"
#include "state/other_data.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace tumblor {

using namespace engine;

namespace {

constexpr int kStarsForStore = 4;

} // namespace

void Rating::onCreate()
{
    onTap(*this, "onBtnPage1No", &Rating::onBtnPage1No);
    onTap(*this, "gotoPage2", &Rating::gotoPage2);
    // star1Bgs to star5Bgs stand for the indices 0 to 4. The index is captured by value, since the
    // loop variable is gone by the time of a tap.
    for (int index = 0; index < kStars; ++index)
        onTap(*this, fmt::format("star{}Bgs", index + 1),
              [index](Rating& self) { self.freshSelectNode(index); });
    onTap(*this, "btn_ok", &Rating::onBtnPage2OK);
    // The button shown while no star is chosen has the same handler, which answers it with a
    // toast.
    onTap(*this, "btn_ok_d", &Rating::onBtnPage2OK);
    onTap(*this, "copyUrl", &Rating::copyUrl);
    onTap(*this, "onBtnConnectUs", &Rating::onBtnConnectUs);
    onTap(*this, "closePage", &Rating::closePage);
}

void Rating::onEnable()
{
    Andrio::UmengOnEvemt("Game_Rate_show", "1");
    showPage("page1");
    RatingSelectStar::ratingObj = this;
    part<Text>("contracDes").setText(contactDescription());
}

void Rating::showPage(std::string_view page) const
{
    for (const std::string_view each : {"page1", "page2", "page3"})
        part(each).setActive(each == page);
}

void Rating::lightStars(std::string_view row) const
{
    int index = 0;
    // With starNum at 2 the places 0, 1 and 2 are lit, three stars; with -1 none is.
    for (const Object* place : part(row).children())
        place->part("star").setActive(index++ <= starNum);
}

void Rating::onBtnPage1No()
{
    // Held in 64 bits so that adding 1 to the largest int cannot overflow before saturated sees
    // it.
    const std::int64_t refusals = OtherData::getInfoToInt("rating_interval");
    OtherData::setInfoToInt("rating_interval", saturated(refusals + 1));
    LocalData::saveDataToServer();
    closePage();
}

void Rating::gotoPage2()
{
    SoundContrl::playEffect("putdown");
    showPage("page2");
    // Draws the stars and the OK buttons for the present choice, which onEnable does not clear.
    freshSelectNode(starNum);
}

void Rating::freshSelectNode(int index)
{
    starNum = std::clamp(index, -1, kStars - 1);
    lightStars("selectNode2");
    part("btn_ok").setActive(starNum >= 0);
    part("btn_ok_d").setActive(starNum < 0);
}

void Rating::onBtnPage2OK()
{
    SoundContrl::playEffect("putup");
    // From index to count: index 3 is four stars, which reaches kStarsForStore.
    const int stars = starNum + 1;
    if (stars == 0)
        return Global::Toast(Word::other("TapRating"));
    Andrio::UmengOnEvemt("Game_Rate_result", std::to_string(stars));
    OtherData::setInfoToInt("isRating", 1);
    if (stars >= kStarsForStore)
        openRating();
    else
        gotoPage3();
}

void Rating::openRating()
{
    SoundContrl::playEffect("putup");
    Andrio::ratingApp();
    closePage();
}

void Rating::gotoPage3()
{
    SoundContrl::playEffect("putdown");
    showPage("page3");
    lightStars("starNode3");
}

void Rating::copyUrl()
{
    copyContactLink("RatingPanel.CopyURL");
}

void Rating::onBtnConnectUs()
{
    SoundContrl::playEffect("putup");
    // A choice of index 1 gives the game's name, then _Feedback_2_ and the date.
    const std::string subject =
        fmt::format("{}_Feedback_{}_{}", Basic::GAME_NAME, starNum + 1, Utils::Date2Int());
    Andrio::sendEmail(Basic::star_email, subject, "Please leave your feedbacks below.");
    closePage();
}

void Rating::closePage()
{
    SoundContrl::playEffect("putdown");
    Ref(Global::PanelManager)->close_eff(object());
}

void RatingSelectStar::onEnable()
{
    UtilsLog::log("RatingSelectStar shown");
}

void RatingSelectStar::onPointerDown(const Pointer& pointer)
{
    UtilsLog::log("RatingSelectStar pressed");
    onPointerMove(pointer);
}

void RatingSelectStar::onPointerMove(const Pointer& pointer)
{
    // A pointer at (300, 500) over a row at (250, 480) gives (50, 20).
    finger_ = pointer.position - Vec2(object().worldPosition());
}

} // namespace tumblor

/*
 * Leads a first visitor to tap an offer and then to go back. `pointAtBack` swaps two sets of
 * hints, and the frame check, the list reply and a tap on a card decide which set shows. The
 * offers appear as this view's own cards, whose tap moves the guide on instead of redeeming
 * anything.
 */
#include "screens/redeem/redeem_guide_view.hpp"

#include "engine/ui/button.hpp"
#include "foundation/events/event_id.hpp"
#include "foundation/helpers/transfrom_utility.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/reply_error.hpp"
#include "net/net_work_ctrl.hpp"
#include "screens/outside_game.hpp"
#include "screens/redeem/cash_list_panel_view.hpp"
#include "screens/redeem/icon_scroll_view.hpp"
#include "screens/redeem/offers.hpp"

namespace tumblor {

using namespace engine;

void RedeemGuideView::onCreate()
{
    content_ = TransfromUtility::GetChild(&object(), "Content");
    pointAtBack(false);
    onTap(*this, "backBtn", &RedeemGuideView::backBtnClick);
}

Handlers RedeemGuideView::handlers() const
{
    return {{"S2C_202202_duihuan_list", &RedeemGuideView::S2C_202202_duihuan_list}};
}

void RedeemGuideView::setData()
{
    listen("S2C_202202_duihuan_list", EventID::S2C_202202_duihuan_list);
    offers::requestList();
}

void RedeemGuideView::onFrame()
{
    // Without a link no list comes, and the player is not to wait for one. It may still come later.
    if (!hasCards() && !NetWorkCtrl::Instance().isNetValid())
        pointAtBack(true);
}

void RedeemGuideView::S2C_202202_duihuan_list(const Value& reply)
{
    // A failed reply keeps the cards already shown, but the hints are still chosen anew below.
    if (!toastError(reply) && has(reply, "data")) {
        propsList = elements(field(field(reply, "data"), "props"));
        UtilsLog::log("props: " + std::to_string(propsList.size()));
        cardsList = offers::listOf(propsList, chosenGame(), "cards");
        showCards();
    }
    // Offers are pointed at whenever they come, until the player has tapped one.
    pointAtBack(offerTapped_ || !hasCards());
}

void RedeemGuideView::showCards()
{
    content_->destroyChildren();
    cardItem = loadTemplate("Prefab/Card");
    for (const Value& offer : cardsList)
        IconScrollView::add(cardItem, *content_, offer, [this] {
            // The reply handler reads this flag, so a list that arrives after the tap rebuilds the
            // cards without pointing at them again.
            offerTapped_ = true;
            pointAtBack(true);
        });
}

bool RedeemGuideView::hasCards() const
{
    return !content_->getAll<IconScrollView>().empty();
}

// Sets both groups on each call, so that the hints for the offers and for the way back do not show
// together.
void RedeemGuideView::pointAtBack(bool back) const
{
    for (const auto* offerHint : {"iconScroll", "tipImage", "tipHandImage"})
        part(offerHint).setActive(!back);
    for (const auto* backHint : {"backImage", "backHandImage", "backBtn"})
        part(backHint).setActive(back);
}

void RedeemGuideView::backBtnClick()
{
    // Leaves through the list panel's own way back, so that its listening stops and its bonus
    // event is sent. The panel must exist by then, as its `onCreate` sets `instance`.
    CashListPanelView::instance->backBtnClick();
}

} // namespace tumblor

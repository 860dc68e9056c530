/*
 * Runs the panel that lists the chosen game's orders and offers. `setData` fills the header at
 * once, starts listening and requests the list. The reply is kept whole in `propsList`, and
 * `StartData` in card mode has `SelectGamePropsList` pick out the chosen game and rebuild the
 * cards, so another game can be shown without a new request. `backBtnClick` stops the listening,
 * and the next `setData` starts it again.
 */
#include "screens/redeem/cash_list_panel_view.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/device.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/events/event_id.hpp"
#include "foundation/global.hpp"
#include "foundation/helpers/transfrom_utility.hpp"
#include "foundation/time_count.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/panel_manager.hpp"
#include "game/shell/reply_error.hpp"
#include "platform/andrio.hpp"
#include "screens/progress.hpp"
#include "screens/redeem/icon_scroll_view.hpp"
#include "screens/redeem/input_id_panel_view.hpp"
#include "screens/redeem/offers.hpp"
#include "screens/redeem/tag_scroll_view.hpp"
#include "state/game_data.hpp"

namespace tumblor {

using namespace engine;

void CashListPanelView::onCreate()
{
    instance = this;
    guide = part("guide");
    content_ = TransfromUtility::GetChild(&object(), "Content");
    diamonds_ = TransfromUtility::GetChild<Text>(&object(), "txtDiamond");
    coins_ = TransfromUtility::GetChild<Text>(&object(), "txtGold");
    playerId_ = TransfromUtility::GetChild<Text>(&object(), "txtID");
    gameIcon_ = TransfromUtility::GetChild<Image>(&object(), "imgHead");
    onTap(*this, "backBtnClick", &CashListPanelView::backBtnClick);
    onTap(*this, "CallOpenRule", &CashListPanelView::CallOpenRule);
    onTap(*this, "btnEnterPlayerID", &CashListPanelView::CallOpenModify);
    onTap(*this, "btnModify", &CashListPanelView::CallOpenModify);
    onTap(*this, "CallOpenGameSelect", &CashListPanelView::CallOpenGameSelect);
}

Handlers CashListPanelView::handlers() const
{
    return {{"S2C_202202_duihuan_list", &CashListPanelView::S2C_202202_duihuan_list}};
}

void CashListPanelView::onFrame()
{
    // The label follows the stored name frame by frame, while the two buttons that depend on it
    // change only in `StartData`.
    playerId_->setText(GameData::getInfoToText("userName"));
}

void CashListPanelView::setData()
{
    guide->setActive(GameData::getInfoToBool("isGuide"));
    showBalances(*diamonds_, *coins_);
    // The newest order stands at the top.
    content_->position.y = 0;
    // The header does not wait for the server, which may never answer.
    showGamePictures();
    StartData(kHeaderOnly);
    // `std::exchange` returns the old flag while setting it, so a second `setData` without
    // `backBtnClick` in between does not register the handler twice.
    if (!std::exchange(listening_, true))
        listen("S2C_202202_duihuan_list", EventID::S2C_202202_duihuan_list);
    offers::requestList();
}

void CashListPanelView::S2C_202202_duihuan_list(const Value& reply)
{
    // An error, or a reply without "data", leaves the last list and its cards as they were.
    if (toastError(reply) || !has(reply, "data"))
        return;
    const Value& data = field(reply, "data");
    propsList = elements(field(data, "props"));
    UtilsLog::log("props: " + std::to_string(propsList.size()) +
                  ", types: " + toText(optionalField(data, "types")));
    StartData(kWithCards);
}

void CashListPanelView::StartData(int mode)
{
    playerId_->setText(GameData::getInfoToText("userName"));
    // Reads the label written just above, so that line has to come first. One of the two buttons
    // shows: enter while there is no ID, modify once there is one.
    part("btnEnterPlayerID").setActive(playerId_->text().empty());
    part("btnModify").setActive(!playerId_->text().empty());
    if (mode == kWithCards)
        SelectGamePropsList();
}

void CashListPanelView::showGamePictures() const
{
    const std::string game = GameData::getInfoToText("gameType");
    part<Image>("main/imgHeadBg").setSprite("Image/game_head_" + game);
    gameIcon_->setSprite("Image/icon_" + game);
}

void CashListPanelView::SelectGamePropsList()
{
    showGamePictures();
    content_->destroyChildren();
    // Kept in a member because `backBtnClick` reports this game when the panel closes.
    gameIds = chosenGame();
    ordersList = offers::listOf(propsList, gameIds, "orders");
    cardsList = offers::listOf(propsList, gameIds, "cards");

    // Orders are added before the offers, which puts them first among the children of the content.
    for (const Value& order : ordersList)
        addOrderCard(order);
    const Template card = loadTemplate("Prefab/Card");
    // The handler holds its own copy of the offer, so it does not depend on `cardsList`, which the
    // next rebuild replaces.
    for (const Value& offer : cardsList)
        IconScrollView::add(card, *content_, offer, [this, offer] { tapOffer(offer); });
}

void CashListPanelView::addOrderCard(const Value& order) const
{
    const Object& card = scene::add(loadTemplate("Prefab/Item")().named("BigCard"), content_.get());
    // The card decides whether there is a countdown: without a number of seconds from it, none is
    // started.
    if (const auto secondsLeft = card.require<TagScrollView>().setData(order))
        run(TimeDown(*secondsLeft, card.part<Text>("txtTime")));
}

// From 2 seconds it writes 2, 1 and 0, one second apart, and then ends. The reference is tested
// again after each wait, because a rebuild may destroy the card while the countdown sleeps.
Routine CashListPanelView::TimeDown(double seconds, Ref<Text> text)
{
    while (seconds >= 0 && text) {
        text->setText(TimeCount::timerZone(seconds));
        co_await engine::seconds(1);
        --seconds;
    }
}

// The Player ID comes first: without one its entry opens, whatever the balance. After that a
// balance equal to the cost is enough, so 500 against a cost of 500 opens the redeem view and 499
// brings the toast.
void CashListPanelView::tapOffer(const Value& offer)
{
    if (GameData::getInfoToText("userName").empty())
        CallOpenModify();
    else if (toInt(field(offer, "cost")) <= offers::balanceIn(toText(field(offer, "currency"))))
        Ref(Global::HeadCtr)->OpenRedeemView(offer);
    else
        toastNotEnough();
}

void CashListPanelView::backBtnClick()
{
    guide->hide();
    Ref(Global::GameCtr)->showLastGuide();
    Andrio::GameShowBonusEvent(std::to_string(gameIds), device::culture);
    stopListening("S2C_202202_duihuan_list", EventID::S2C_202202_duihuan_list);
    // Has to be reset together with `stopListening`. If it stayed true, the next `setData` would
    // not listen, and the reply to its request would not reach this panel.
    listening_ = false;
    Ref(Global::PanelManager)->closeRight(object());
}

void CashListPanelView::CallOpenRule()
{
    Ref(Global::HeadCtr)->OpenCashRulePanel();
}

void CashListPanelView::CallOpenModify()
{
    Ref(Global::HeadCtr)->OpenUserInputView(InputIDPanelView::kStored, "other");
}

void CashListPanelView::CallOpenGameSelect()
{
    reselectGame("other");
}

void CashListPanelView::LoadItem(int count)
{
    for (int loaded = 0; loaded < count; ++loaded)
        loadTemplate("Prefab/Item");
}

} // namespace tumblor

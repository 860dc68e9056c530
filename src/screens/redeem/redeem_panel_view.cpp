/*
 * Shows one offer with the Player ID that it goes to, and carries an order from the tap to the
 * payment. setData fills the panel, redeemGame checks the connection and the ID, and sendOrder
 * listens for the reply before it sends. The reply arrives in S2C_202202_duihuan, which hands a
 * created order to updateInfo; the price is taken there and not at the tap. ordersOut_ counts the
 * replies still due and decides when the listening ends.
 */
#include "screens/redeem/redeem_panel_view.hpp"

#include "engine/system/device.hpp"
#include "engine/ui/button.hpp"
#include "foundation/events/event_id.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/reply_error.hpp"
#include "net/net_work_ctrl.hpp"
#include "net/socket_send.hpp"
#include "platform/andrio.hpp"
#include "screens/redeem/cash_list_panel_view.hpp"
#include "screens/redeem/gift.hpp"
#include "screens/redeem/input_id_panel_view.hpp"
#include "screens/redeem/offers.hpp"
#include "state/game_data.hpp"
#include "state/redeem_award.hpp"

#include <algorithm>

namespace tumblor {
namespace {

using namespace engine;

constexpr float kBusySeconds = 5;

// A currency that is neither of the two leaves both balances as they are.
void pay(std::string_view currency, int cost)
{
    if (currency == offers::kDiamonds) {
        RedeemAward::updateDiamondNum(cost, RedeemAward::kSpend, false);
        GameData::isHaveRedeem();
    } else if (currency == offers::kCoins) {
        RedeemAward::updateCoidNumber(cost, RedeemAward::kSpend, false);
    }
}

} // namespace

void RedeemPanelView::onCreate()
{
    instance = this;
    m_TxtID = part<Text>("m_TxtID");
    onTap(*this, "redeemGame", &RedeemPanelView::redeemGame);
    onTap(*this, "setBtnClick", &RedeemPanelView::setBtnClick);
    onTap(*this, "showTremsView", &RedeemPanelView::showTremsView);
    onTap(*this, "CloseView", &RedeemPanelView::CloseView);
}

Handlers RedeemPanelView::handlers() const
{
    return {{"S2C_202202_duihuan", &RedeemPanelView::S2C_202202_duihuan}};
}

void RedeemPanelView::setData(const Value& offer)
{
    data = offer;
    id = toLong(field(data, "id"));
    type = toInt(field(data, "type"));
    currency = toText(field(data, "currency"));
    // Puts back the stored ID, which undoes a refreshName made for an earlier offer.
    m_TxtID->setText(GameData::getInfoToText("userName"));
    const Gift gift{part<Image>("m_ImgIcon"), part<Image>("m_ImgCoin"), part<Text>("m_TxtCoin")};
    gift.show(data, GameData::getInfoToText("gameType"));
}

void RedeemPanelView::refreshName(const std::string& name)
{
    UtilsLog::log("刷新名字++++" + name);
    // The label is the one place where the ID is kept: redeemGame tests its text and sendOrder
    // sends it, so what the player sees is what is ordered.
    m_TxtID->setText(name);
}

void RedeemPanelView::setBtnClick()
{
    Ref(Global::HeadCtr)->OpenUserInputView(InputIDPanelView::kForOneOrder, "other");
}

void RedeemPanelView::showTremsView()
{
    Ref(Global::HeadCtr)->OpentermsPanel();
}

void RedeemPanelView::redeemGame()
{
    if (!NetWorkCtrl::Instance().isNetValid()) {
        Global::Toast(Word::common("NoNet"));
    } else if (m_TxtID->text().empty()) {
        Global::Toast(Word::other("Email_null"));
    } else {
        // It covers the panel until the reply comes, or for five seconds, so that a double tap orders once.
        Global::showLoading("Loading", kBusySeconds);
        sendOrder();
    }
}

void RedeemPanelView::sendOrder()
{
    // A refusal leaves the panel listening, and it must not hear the next reply twice.
    Closes();
    listen("S2C_202202_duihuan", EventID::S2C_202202_duihuan);
    // Two taps with no reply between them make this 2. The first reply brings it to 1 and the
    // listener stays; the second brings it to 0 and the listener goes.
    ++ordersOut_;
    const double balance = offers::balanceIn(currency);
    UtilsLog::log("当前的number:" + generalText(balance));
    SocketSend::C2S_202202_duihuan(id, type, balance, currency, m_TxtID->text());
}

void RedeemPanelView::S2C_202202_duihuan(const Value& reply)
{
    // Counted down before the error check, since a refusal answers an order too. The floor of 0
    // keeps a reply that no order waits for from making the count negative.
    ordersOut_ = std::max(ordersOut_ - 1, 0);
    Global::closeLoading();
    if (toastError(reply))
        return;
    const Value& order = optionalField(optionalField(reply, "data"), "order");
    if (order.is_object()) {
        UtilsLog::log("这个是兑换成功了");
        updateInfo(order);
    } else {
        // Without an error and without an order there is nothing to pay, so the panel just closes.
        CloseView();
        closesOnceAnswered();
    }
}

void RedeemPanelView::updateInfo(const Value& order)
{
    // These come from the reply and not from the panel's own fields, which may by now hold another
    // offer than the one answered.
    const std::string game = toText(field(order, "type"));
    const std::string orderId = toText(field(order, "seq"));
    const std::string paidIn = toText(field(order, "currency"));
    const int cost = toInt(field(order, "cost"));

    // Before anything that can fail on the rest of the record, so that a paid order is not confirmed again.
    closesOnceAnswered();
    CloseView();

    Andrio::GameRedeemtypeEvent(game, orderId, device::culture);
    pay(paidIn, cost);
    Ref(Global::HeadCtr)->OpenRedeemSuccessView(order);
    CashListPanelView::instance->setData();
}

void RedeemPanelView::Closes()
{
    stopListening("S2C_202202_duihuan", EventID::S2C_202202_duihuan);
}

void RedeemPanelView::closesOnceAnswered()
{
    // An order tapped while an earlier one was out has its reply still to come, and is to be paid then.
    if (ordersOut_ == 0)
        Closes();
}

} // namespace tumblor

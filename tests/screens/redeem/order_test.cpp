/*
 * Follows an order from the tap to the payment, against a server that can refuse, stop and return.
 * The cost is taken when the reply arrives and not at the tap, so the tests compare `orders()`,
 * the server's side, with the balances on the client's. Between the two they place what can go
 * wrong: refusals, lost links, double taps, late replies and closed panels.
 */
#include "engine/ui/input.hpp"
#include "foundation/global.hpp"
#include "game/shell/head_contrl.hpp"
#include "screens/redeem/redeem_panel_view.hpp"
#include "server/offers.hpp"
#include "support/redeeming.hpp"

namespace tumblor::test {
namespace {

class Ordering : public Redeeming {
protected:
    // Leaves the order panel open on the 500-diamond offer, one tap away from ordering.
    void confirmFirstOfferWith(double diamonds)
    {
        startWith(diamonds);
        tapAndSettle("ApplyPanel");
        tapAndSettle(kFor500Diamonds);
    }
};

TEST_F(Ordering, TakesTheCostFromTheOrdersOwnCurrencyAndNothingForALevel)
{
    startWith(600.5, 100'007);
    GameData::Level(15);
    tapAndSettle("ApplyPanel");
    // The balances carry over from one pass to the next, so the sequence matters: the level offer
    // takes nothing, 100,007 coins become 7, and 600.5 diamonds become 100.5. Of the three, the
    // diamond order is the one that sets `isRedeem`.
    for (const auto& [offer, diamonds, coins, hasRedeemed] : {
             std::tuple{kForLevel15, "600.5", "100007", false},
             std::tuple{kFor100000Coins, "600.5", "7", false},
             std::tuple{kFor500Diamonds, "100.5", "7", true},
         }) {
        SCOPED_TRACE(offer);
        tapAndSettle(offer);
        tapAndSettle("redeemGame");
        tapAndSettle("RedeemSuccessPanel/CloseView");
        EXPECT_EQ(game().text("CashListPanel/txtDiamond"), diamonds);
        EXPECT_EQ(game().text("CashListPanel/txtGold"), coins);
        EXPECT_EQ(GameData::getInfoToBool("isRedeem"), hasRedeemed);
    }
    // Three orders give three big cards, the last at index 2.
    EXPECT_TRUE(game().isVisible("BigCard[2]"));
}

TEST_F(Ordering, AChangedPlayerIdHoldsForOneOrder)
{
    // 1000 diamonds pay for exactly two orders.
    confirmFirstOfferWith(1000);
    tapAndSettle("setBtnClick");
    game().type("Grace");
    tapAndSettle("m_BtnSubmit");
    tapAndSettle("redeemGame");
    tapAndSettle("RedeemSuccessPanel/CloseView");
    tapAndSettle(kFor500Diamonds);
    tapAndSettle("redeemGame");

    ASSERT_EQ(orders().size(), 2);
    // The newest order comes first: index 1 is the earlier one, made with the changed id, and
    // index 0 the later one, which is back to "Ada".
    EXPECT_EQ(orders()[1].playerId, "Grace");
    EXPECT_EQ(orders()[0].playerId, "Ada");
}

TEST_F(Ordering, RefusalsAndADeadLinkTakeNothingAndALaterOrderIsPaidOnce)
{
    confirmFirstOfferWith(1200);
    server().refuseRequests("Sold out");
    for (int tries = 0; tries < 2; ++tries) {
        // Lets the former message disappear, so that a count of 1 belongs to this try.
        game().step(5);
        tapAndSettle("redeemGame");
        EXPECT_EQ(timesShown("Sold out"), 1);
    }
    server().refuseRequests("");

    cutLink();
    game().tap("redeemGame");
    EXPECT_EQ(timesShown("Sorry, please check your network and try again."), 1);
    server().start();
    // A settled state means little while the link is down, so its return is awaited first.
    game().until([] { return NetWorkCtrl::Instance().isNetValid(); }, "the link to come back");
    settle();
    // The order tapped on the dead link was dropped, not kept for later. The next one is therefore
    // the first to be paid: 1200 - 500 = 700.
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 1200);
    EXPECT_TRUE(orders().empty());

    tapAndSettle("redeemGame");
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 700);
}

TEST_F(Ordering, ASecondTapBeforeTheReplyOrdersNothingMore)
{
    confirmFirstOfferWith(500);
    // The place is noted before the first tap, and the second is sent as raw input to that point,
    // whatever covers the button by then.
    const engine::Pointer finger{1, engine::Vec2(game().find("redeemGame").worldPosition())};
    game().tap("redeemGame");
    engine::input::press(finger);
    engine::input::release(finger);
    settle();
    EXPECT_EQ(orders().size(), 1);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 0);
}

TEST_F(Ordering, EveryTapOrdersAndEachOrderIsPaidOnceWhicheverIsAnsweredFirst)
{
    startWith(1100, 100'000);
    tapAndSettle("ApplyPanel");
    tapAndSettle(kFor500Diamonds);
    // The first reply is slow to come: the busy overlay gives up, and the player orders once more, and then
    // another offer, before any reply is in.
    RedeemPanelView& panel = *RedeemPanelView::instance;
    panel.redeemGame();
    Global::closeLoading();
    panel.redeemGame();
    Global::closeLoading();
    // The panel turns to another offer while two orders are unanswered, so each payment has to
    // come from its own order and not from what the panel shows. Two at 500 leave 100 of 1100
    // diamonds, and the third takes all 100,000 coins.
    panel.setData(server::offersOf(103)[1].record());
    panel.redeemGame();
    settle();
    // More time passes before the totals are read, so a payment made twice would show in them.
    game().step(6);
    settle();

    EXPECT_EQ(orders().size(), 3);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 100);
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 0);
}

TEST_F(Ordering, AReplyThatComesAfterEverythingWasClosedIsStillPaid)
{
    confirmFirstOfferWith(1200);
    server().stop();
    // Ordered straight after the stop, with no step in between, the order is accepted and waits
    // for the server, unlike one made on a link known to be dead.
    RedeemPanelView::instance->redeemGame();
    game().step(6);
    game().tap("RedeemPanel/CloseView");
    game().step(0.3);
    game().tap("backBtnClick");
    // Nothing is paid yet, and the panels that made the order are closed; the reply has to find
    // its cost without them.
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 1200);

    server().start();
    game().until("RedeemSuccessPanel");
    settle();
    EXPECT_EQ(orders().size(), 1);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 700);
}

TEST_F(Ordering, TheStatusViewShowsTheWaitingOfTheOrdersStage)
{
    startWith(0);
    // The stage follows the status: 1 waits for `time1` and 2 for `time2`, while 3 has no waiting
    // to show. Days are counted whole, with 1 as the least: 3600 seconds give 1, and 172,805
    // seconds give 2.
    for (const auto& [status, seconds, atFirst, aSecondLater, days] : {
             std::tuple{1, 3 * 86'400, "72:00:00", "71:59:59", "You can get Reward in 3 days"},
             std::tuple{1, 3600, "0:00:00", "00:59:59", "You can get Reward in 1 days"},
             std::tuple{2, 2 * 86'400 + 5, "--:--:--", "48:00:04", "You can get Reward in 2 days"},
             std::tuple{3, 60, "--:--:--", "--:--:--", ""},
         }) {
        // With no start time in the record, the wait runs from the opening of the view: three days
        // read 71:59:59 after the first second.
        Global::HeadCtr->OpenRedeemSuccessView({{"status", status},
                                                {"type", 101},
                                                {"amount", 9},
                                                {"tag1", 0},
                                                {status == 1 ? "time1" : "time2", seconds}});
        EXPECT_EQ(game().text("RedeemSuccessPanel/timeText"), atFirst);
        game().step(1.5);
        EXPECT_EQ(game().text("RedeemSuccessPanel/timeText"), aSecondLater);
        EXPECT_EQ(game().text("dayText"), days);
        tapAndSettle("RedeemSuccessPanel/CloseView");
    }
}

} // namespace
} // namespace tumblor::test

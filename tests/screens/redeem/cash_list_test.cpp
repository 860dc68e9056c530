/*
 * Plays through the list of offers and orders as a player sees it: orders appear as big cards,
 * offers as small ones. Most tests set a balance with `startWith`, open the panel from the play
 * screen, and then either feed a list in directly with `receiveList` or use the one the server
 * sends. They check the texts, pictures and bars that result, and what a tap, a drag or a refusal
 * does to them.
 */
#include "engine/ui/input.hpp"
#include "foundation/utils/clock.hpp"
#include "support/redeeming.hpp"
#include "templates/redeem/redeem.hpp"

namespace tumblor::test {
namespace {

using OffersList = Redeeming;

/// Its first stage has 100 seconds left and its second ended a second ago.
Value order(int status)
{
    // A stage ends at its tag plus its time: now - 20 + 120 lies 100 seconds ahead, and now - 61 +
    // 60 lies one second back.
    const int now = Utils::currentSecond();
    return {{"type", 104},  {"amount", "60"}, {"status", status}, {"tag1", now - 20},
            {"time1", 120}, {"need1", 5},     {"video1", 2},      {"tag2", now - 61},
            {"time2", 60},  {"need2", 0},     {"video2", 0}};
}

TEST_F(OffersList, DressesEachOrderByItsStatus)
{
    startWith(0);
    tapAndSettle("ApplyPanel");

    // What a card must look like for one status; `shown` lists the visible parts in the order in
    // which the loop below asks for them.
    struct Look {
        int status;
        std::string tag;
        std::string tagText;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> stage{"txtTime", "barBg"};
    // Status 5 stands for one that the card has no look for: it gets the gray tag and "..." but
    // keeps the stage's time and bar.
    for (const Look& look : {
             Look{1, "tag_orange", "Processing", stage},
             Look{2, "tag_blue", "Verifying", stage},
             Look{3, "tag_green", "In Review", {"reviewText", "reviewDesc"}},
             Look{10, "tag_gray", "Failed", {"failedText", "reviewDesc"}},
             Look{5, "tag_gray", "...", stage},
         }) {
        SCOPED_TRACE(look.status);
        receiveList(Value::array({order(look.status)}));
        EXPECT_EQ(game().sprite("BigCard/imgGift"), "gift_big_104");
        EXPECT_EQ(game().text("BigCard/txtGift"), "+60");
        EXPECT_EQ(game().sprite("BigCard/imgTag"), look.tag);
        EXPECT_EQ(game().text("BigCard/txtTag"), look.tagText);
        std::vector<std::string> shown;
        for (const std::string name : {"txtTime", "barBg", "reviewText", "failedText", "reviewDesc"})
            if (game().isVisible("BigCard/" + name))
                shown.push_back(name);
        EXPECT_EQ(shown, look.shown);
        // Every pass sends a list of one order, so a second card would mean that the former list
        // was not replaced.
        EXPECT_FALSE(game().isVisible("BigCard[1]"));
    }
}

TEST_F(OffersList, CountsAStageDownToZeroAndShowsItsVideos)
{
    startWith(0);
    tapAndSettle("ApplyPanel");
    // Status 1 reads the first stage and status 2 the second, so the same record gives a running
    // card and a finished one.
    receiveList({order(1), order(2)});
    // 100 seconds are 1 minute 40, and 2 of 5 videos fill 0.4 of the bar.
    EXPECT_EQ(game().text("BigCard[0]/txtTime"), "00:01:40");
    EXPECT_EQ(game().text("BigCard[0]/txtCell"), "2/5");
    EXPECT_FLOAT_EQ(fill("BigCard[0]/bar"), 0.4F);
    // A stage that is over before the card appears shows dashes, whereas one that runs out on
    // screen stops at 00:00:00.
    EXPECT_EQ(game().text("BigCard[1]/txtTime"), "--:--:--");
    // With no videos needed there is nothing to divide by, and the bar counts as full.
    EXPECT_EQ(fill("BigCard[1]/bar"), 1) << "it needs no videos";

    // Ten whole seconds pass, which leaves 90, or 00:01:30. The next step of 95 goes beyond the
    // end, and the text must not turn negative.
    game().step(10.5);
    EXPECT_EQ(game().text("BigCard[0]/txtTime"), "00:01:30");
    game().step(95);
    EXPECT_EQ(game().text("BigCard[0]/txtTime"), "00:00:00");
}

TEST_F(OffersList, MeasuresEachOfferAgainstItsOwnCurrency)
{
    startWith(1, 150'000);
    tapAndSettle("ApplyPanel");
    // A started bar has a least width: 1 of 500 would be 0.002 but is drawn as 0.075, while 0 of
    // 15 stays at 0. At the other end, 150,000 of 100,000 is capped at 1.
    for (const auto& [card, price, count, filled] : {
             std::tuple{kFor500Diamonds, "Collect 500 diamonds to Apply", "1/500", 0.075F},
             std::tuple{kFor100000Coins, "Collect 100,000 coin to Apply", "150,000/100,000", 1.0F},
             std::tuple{kForLevel15, "Complete level 15 to Apply", "0/15", 0.0F},
         }) {
        const std::string path = card;
        EXPECT_EQ(game().text(path + "/txtCoin"), price);
        EXPECT_EQ(game().text(path + "/txtCell"), count);
        EXPECT_EQ(fill(path + "/progressBar"), filled);
    }
}

TEST_F(OffersList, GroupsThousandsAsTheDevicesCultureDoes)
{
    startWith(1, 150'000, "Ada", R"({"device": {"langCode": "pt", "local": "pt_BR"}})");
    tapAndSettle("ApplyPanel");
    EXPECT_EQ(game().text(std::string(kFor100000Coins) + "/txtCoin"), "Junte 100.000 moedas para pedir");
    EXPECT_EQ(game().text(std::string(kFor100000Coins) + "/txtCell"), "150.000/100.000");
    // The header's balance is written without grouping, unlike the price and the count on the
    // cards.
    EXPECT_EQ(game().text("CashListPanel/txtGold"), "150000");
}

TEST_F(OffersList, SaysSoWhenItsTemplateLacksAPartOfTheHeader)
{
    startWith(0);
    constexpr const char* kNotFound = "递归查找对象为空。获取失败";
    expectError(kNotFound);
    for (const char* name : {"txtDiamond", "txtGold", "txtID", "imgHead"}) {
        // Each pass builds a fresh panel, so exactly one part is missing at a time.
        const engine::Node panel = templates::cashListPanel();
        panel.object().part(name).name = "renamed";
        // The log keeps the messages of earlier passes, so the check is for one more than before.
        const int before = log().count(kNotFound);
        engine::scene::add(panel);
        EXPECT_EQ(log().count(kNotFound), before + 1) << name;
    }
}

TEST_F(OffersList, AnOfferNeedsAPlayerIdAndThenTheWholePrice)
{
    startWith(500, 99'999, "");
    tapAndSettle("ApplyPanel");
    // With no player id yet, the tap leads to the entry of one and not to the order.
    tapAndSettle(kFor500Diamonds);
    game().type(" <size=9>Ada");
    tapAndSettle("m_BtnSubmit");
    EXPECT_EQ(game().text("txtID"), " <size=9>Ada");
    // The id is shown as typed. With rich text on, the size tag would be applied to the label
    // instead of appearing in it.
    EXPECT_FALSE(game().find("txtID").require<engine::Text>().style.rich);
    EXPECT_TRUE(game().isVisible("btnModify"));

    // 99,999 coins are one short and refused, while exactly 500 diamonds are enough for the other
    // offer.
    game().tap(kFor100000Coins);
    EXPECT_EQ(timesShown("Not enough to redeem"), 1);
    EXPECT_FALSE(game().isVisible("RedeemPanel"));
    game().tap(kFor500Diamonds);
    EXPECT_TRUE(game().isVisible("RedeemPanel"));
}

TEST_F(OffersList, ScrollsWithoutTappingAnOfferAndReturnsToTheTopForANewOrder)
{
    startWith(5000);
    tapAndSettle("ApplyPanel");
    // This is a reference to the live position, so `scrolled` changes with every scroll; `byDrag`
    // below takes a copy to compare with.
    const float& scrolled = game().find("CashListPanel/Content").position.y;
    const engine::Vec2 offer(game().find(kFor500Diamonds).worldPosition());
    const engine::Pointer dragged{1, offer + engine::Vec2(0, 100)};
    // The drag begins on an offer card, so its release must be taken as the end of a scroll and
    // not as a tap on the card.
    engine::input::press({1, offer});
    engine::input::move({1, offer + engine::Vec2(0, 50)});
    engine::input::move(dragged);
    engine::input::release(dragged);
    game().step(1);
    const float byDrag = scrolled;
    EXPECT_GT(byDrag, 0);
    EXPECT_FALSE(game().isVisible("RedeemPanel"));
    engine::input::turnWheel(offer, -1);
    game().step(0.5);
    EXPECT_GT(scrolled, byDrag);

    tapAndSettle("CashListPanel/SmallCard[3]");
    tapAndSettle("redeemGame");
    EXPECT_TRUE(game().isVisible("BigCard"));
    // The reference taken at the start is read again here, which needs the same Content object to
    // outlive the rebuilding of the list.
    EXPECT_EQ(scrolled, 0);
}

TEST_F(OffersList, ShowsOnlyPackagedPicturesAndKeepsItsCardsThroughARefusal)
{
    startWith(0);
    tapAndSettle("ApplyPanel");
    // The type becomes part of the picture's name, as 104 gives gift_big_104. One that contains
    // path steps matches no packaged picture and must not lead out of the folder.
    receiveList(Value::array(),
                {{{"type", "101/../../logo"}, {"amount", 7}, {"cost", 0}, {"currency", "ac1"}}});
    EXPECT_EQ(game().sprite("CashListPanel/SmallCard/imgGift"), "");

    // The refusal carries an error and no list; it must be shown once and leave the existing cards
    // alone.
    notify(EventID::S2C_202202_duihuan_list, Value{{"err", "Closed today"}});
    EXPECT_EQ(timesShown("Closed today"), 1);
    EXPECT_EQ(game().text("CashListPanel/SmallCard/txtGift"), "+7");
}

TEST_F(OffersList, ShowsNoCardAreaUntilTheServerAnswers)
{
    startWith(0);
    // The link goes before the panel opens, so no list can arrive: the header is there, but
    // nothing in the card area may show.
    cutLink();
    game().tap("ApplyPanel");
    game().step(0.5);
    EXPECT_TRUE(game().isVisible("CashListPanel/txtID"));
    for (const engine::Object* shown : game().find("CashListPanel/page").children())
        EXPECT_FALSE(shown->isVisible()) << shown->name;
    EXPECT_TRUE(game().find("CashListPanel/Content").children().empty());
    // Once the server is back the offers must come by themselves, with no further tap.
    server().start();
    game().until(kFor500Diamonds);
}

TEST_F(OffersList, FallsBackToTheDefaultGameOnlyWhenNoneIsChosen)
{
    startWith(0);
    // An unset game (0) is replaced by 102 and stored. 107 has no offers, yet it is a choice and
    // stays, so the list is empty.
    for (const auto& [stored, kept, hasCards] : {std::tuple{0, 102, true}, std::tuple{107, 107, false}}) {
        GameData::setInfoToInt("gameType", stored);
        tapAndSettle("ApplyPanel");
        EXPECT_EQ(GameData::getInfoToInt("gameType"), kept);
        EXPECT_EQ(game().isVisible(kFor500Diamonds), hasCards);
        tapAndSettle("backBtnClick");
    }
}

} // namespace
} // namespace tumblor::test

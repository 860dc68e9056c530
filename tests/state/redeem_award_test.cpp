/*
 * Checks how RedeemAward draws rewards from tables of balance bands and how it keeps coins and
 * diamonds. A test sets the balance in Info, directly or through the update calls, and then draws,
 * so the balance decides which row pays. Server settings can replace the tables, and the tests pin
 * down which malformed ones are refused whole. Probes and the saved state show what was stored
 * when an event went out.
 */
#include "state/redeem_award.hpp"

#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "support/captured_log.hpp"
#include "support/event_probe.hpp"
#include "support/saved_state.hpp"

#include <gmock/gmock.h>

#include <climits>

namespace tumblor {
namespace {

using testing::ElementsAre;

struct Economy : testing::Test {
    Economy() { LocalData::init(); }
};

// Both ends count, so between(0.01, 0.01) demands exactly that value.
auto between(double least, double most)
{
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

TEST_F(Economy, DiamondRewardsComeFromTheFirstBandAboveTheBalance)
{
    // A row applies while the balance is below its limit: 99.99 still draws 60 to 70, but 100
    // draws 40 to 60. 99.999999 counts as 100, so the balance is rounded before it is compared. A
    // user version of 0 or an earlier redemption leads to the 160 to 170 draw instead.
    const struct {
        double balance;
        int userVersion;
        bool hasRedeemed;
        double least, most;
    } cases[] = {
        {99.99, 1, false, 60, 70},    {100, 1, false, 40, 60},  {99.999999, 1, false, 40, 60},
        {9990, 1, false, 0.01, 0.01}, {50, 0, false, 160, 170}, {50, 1, true, 160, 170},
    };
    for (const auto& row : cases) {
        RedeemAward::Info["allDiamon"] = row.balance;
        OtherData::user_ver = row.userVersion;
        GameData::setInfoToBool("isRedeem", row.hasRedeemed);
        // The draw is random, so one that lands in range proves little; twenty make a wrong band
        // likely to show.
        for (int i = 0; i < 20; ++i)
            EXPECT_THAT(RedeemAward::randomDiamondNum(), between(row.least, row.most)) << row.balance;
    }
}

TEST_F(Economy, SkinPiecesDwindleAndScoresHaveRanks)
{
    EXPECT_THAT(RedeemAward::randomSkinsNum(95), between(0.1, 0.2));
    EXPECT_EQ(RedeemAward::randomSkinsNum(97), 0.01);
    EXPECT_THAT(RedeemAward::getLeverScoreNum(1699), ElementsAre(100, 0));
    EXPECT_THAT(RedeemAward::getLeverScoreNum(1700), ElementsAre(200, 8));
    // A score beyond the last rank gives an empty list, which callers must expect before they
    // index it.
    EXPECT_THAT(RedeemAward::getLeverScoreNum(9999999), ElementsAre());
}

TEST_F(Economy, TheServersTablesReplaceWholeOnesAndOneThatCannotBeReadIsSkipped)
{
    const test::CapturedLog log;
    // The pay of GemPayNew is a text that holds JSON and is accepted. CoinPay has one good row,
    // but the stray 3 spoils the whole table, so coins still draw 1600 to 1700. The pay of
    // JigsawPay is no list. These two make the two logged errors.
    test::receiveSettings(R"({"GemPayNew": [{"balance": 5, "pay": "[1, 2]"}],
                              "CoinPay": [{"balance": 5, "pay": [1, 2]}, 3],
                              "JigsawPay": [{"balance": 100, "pay": 7}],
                              "Record": [{"score": 10, "value": [3, 4]}]})");
    EXPECT_THAT(RedeemAward::randomDiamondNum(), between(1, 2));
    // The only row ends at 5, so a balance of 5 has no row above it and the draw falls back to 160
    // to 170.
    RedeemAward::Info["allDiamon"] = 5;
    EXPECT_THAT(RedeemAward::randomDiamondNum(), between(160, 170));
    EXPECT_THAT(RedeemAward::randomCoinNum(), between(1600, 1700));
    EXPECT_THAT(RedeemAward::randomSkinsNum(95), between(0.1, 0.2));
    EXPECT_THAT(RedeemAward::getLeverScoreNum(0), ElementsAre(3, 4));
    EXPECT_EQ(log.errors().size(), 2);
    EXPECT_TRUE(log.has("CoinPay") && log.has("JigsawPay"));
}

TEST_F(Economy, ARowWithoutItsPayIsKeptAndFailsOnlyTheDrawsThatReachIt)
{
    test::receiveSettings(R"({"CoinPay": [{"balance": 10, "pay": [3, 3]}, {"balance": 1000000}]})");
    EXPECT_EQ(RedeemAward::randomCoinNum(), 3);
    // At 10 the first row no longer applies and the draw reaches the second, which has no pay.
    RedeemAward::Info["allCoin"] = 10;
    EXPECT_ANY_THROW(RedeemAward::randomCoinNum());
}

TEST_F(Economy, CoinsAreSavedBeforeTheyAreAnnouncedAndNeverWrap)
{
    std::vector<int> announced;
    // The callback reads the save while the event is being delivered, so a coin count saved after
    // the event would show up here as the old number.
    const test::EventProbe probe(EventID::FRESH_COIN,
                                 [&] { announced.push_back(test::savedState()["RedeemAward"]["allCoin"]); });
    RedeemAward::updateCoidNumber(200, RedeemAward::kAdd);
    RedeemAward::updateCoidNumber(500, RedeemAward::kSpend);
    RedeemAward::localUpdateCoidNumber(0, 50);
    // The balance is -250 here. updateCoidNumber counts a debt as zero when it adds, so the result
    // is 100 and not -150, whereas localUpdateCoidNumber above added 50 to -300 and got -250.
    RedeemAward::updateCoidNumber(100, RedeemAward::kAdd);
    // 100 plus INT_MAX would overflow, so the sum stops at INT_MAX, and the 1 added next changes
    // nothing.
    RedeemAward::updateCoidNumber(INT_MAX, RedeemAward::kAdd);
    RedeemAward::localUpdateCoidNumber(0, 1);
    EXPECT_THAT(announced, ElementsAre(200, -300, -250, 100, INT_MAX, INT_MAX));
}

TEST_F(Economy, DiamondsKeepFractionsButTheirRunningTotalRounds)
{
    const test::CapturedLog log;
    test::EventProbe refreshes(EventID::FRESH_DIAMOND);
    RedeemAward::updateDiamondNum(0.5, RedeemAward::kAdd);
    RedeemAward::updateDiamondNum(0.5, RedeemAward::kAdd);
    EXPECT_EQ(RedeemAward::getCurrentDiamondStr(), "1");
    EXPECT_TRUE(log.has("维护钻石:0.5,前：0.5,后:1"));

    RedeemAward::localUpdateCoidNumber(0, 1);
    RedeemAward::localUpdateCoidNumber(3, 0);
    // 1 and 3 make 4 diamonds; less 0.85841 that is 3.14159, shown with two decimals.
    RedeemAward::updateDiamondNum(0.85841, RedeemAward::kSpend);
    EXPECT_EQ(RedeemAward::getCurrentDiamondStr(), "3.14");
    EXPECT_EQ(test::savedState()["RedeemAward"]["allCardDiamon"], 0.5);
    EXPECT_EQ(refreshes.count, 4);
}

} // namespace
} // namespace tumblor

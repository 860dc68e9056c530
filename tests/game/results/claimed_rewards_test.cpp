#include "engine/system/preferences.hpp"
#include "support/rounds.hpp"

namespace tumblor::test {
namespace {

/// The app is killed so many seconds after a claim: at once, while the reward flies, and when it has landed.
class ClaimedRewards : public Rounds, public testing::WithParamInterface<double> {
protected:
    void SetUp() override {}

    void claimAndGetKilled(const std::function<void()>& claim)
    {
        earlierRun([&] {
            Rounds::SetUp();
            claim();
            game().step(GetParam());
            awaitReplies();
        });
        // A second start must not find the reward again.
        earlierRun([&] {
            Rounds::SetUp();
            awaitReplies();
        });
        Rounds::SetUp();
    }
};

TEST_P(ClaimedRewards, AWinIsCreditedOnceAndItsLevelStaysWon)
{
    claimAndGetKilled([&] {
        engine::preferences::setInt("isNoAdNum", GameConfig::noAd_Reward());
        drawDiamonds(35);
        head().OpenGameSuccessView(true);
        game().until("btnGet");
        game().tap("btnGet");
    });
    EXPECT_EQ(diamonds(), 7);
    EXPECT_EQ(GameData::Level(), 1);
}

TEST_P(ClaimedRewards, AChestIsCreditedOnce)
{
    claimAndGetKilled([&] {
        drawDiamonds(0.25);
        RedeemAward::CoinPay = paying(300);
        head().OpenGameBounsPanel();
        game().tap("box_close");
        game().until("btnClaim");
        game().tap("btnClaim");
    });
    EXPECT_EQ(diamonds(), 0.25);
    EXPECT_EQ(coins(), 300);
}

INSTANTIATE_TEST_SUITE_P(Killed, ClaimedRewards, testing::Values(0, 1.5, 4));

} // namespace
} // namespace tumblor::test

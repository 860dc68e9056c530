#pragma once

#include "foundation/b_format.hpp"

#include <string>
#include <vector>

namespace tumblor {

/// The reward economy: the two balances, and the draws that make rewards shrink as a balance grows.
class RedeemAward : public BFormat {
public:
    RedeemAward() : BFormat("RedeemAward") {}

    /// The types of a balance update. Any other than `kAdd` spends.
    static constexpr int kAdd = 0;
    static constexpr int kSpend = 1;

    static constexpr std::string_view type = "pay";
    static constexpr std::string_view award = "RedeemAward";

    static Value Info;

    /// Payout tables: lists of {"balance", "pay": [least, most]}. The first row above the balance pays.
    static Value GemBase;
    static Value GemPayNew;
    static Value GemPay2;
    static Value CoinPay;
    static Value JigsawPay;

    /// A list of {"score", "value": [first, second]}, from which a run's rank is worked out.
    static Value GemRankScore;

    static const std::vector<int> hardLevelArray;

    /// The section of a new player.
    static Value defaults();

    static int getCurrentCoin();
    static double getCurrentDiamond();
    static std::string getCurrentDiamondStr();

    static double randomDiamondNum();
    static double randomBaseDiamondNum();
    static double randomCoinNum();
    static double randomSkinsNum(float owned);

    /// The two numbers of the first row above the score; empty when there is none.
    static std::vector<double> getLeverScoreNum(int score);

    /// Change a balance, mirror the state and post the refresh event. `isUpdate` has no effect.
    static void updateDiamondNum(double amount, int updateType, bool isUpdate = true);
    static void updateCoidNumber(int amount, int updateType, bool isUpdate = true);

    /// Credits what the ball collects. It is saved locally and reaches the server with the next mirror.
    static void localUpdateCoidNumber(int diamonds, int coins);

    const Value& getInfo() const override { return Info; }

    /// Only while both balances are 0, so that no copy ever overwrites what the player has.
    void toInfo(const Value& part) override;
    void clearYesterdayData() override;
    void setGameSetting(const Value& settings) override;
};

} // namespace tumblor

/*
 * Builds the starting rows of the payout tables as JSON arrays, one function per table, and stores
 * them in the static members of `RedeemAward` during static initialisation. A lookup walks a table
 * from the top and takes the first row whose limit is strictly above the value, so the order of
 * rows matters. `setGameSetting` can later replace a table as a whole, while `hardLevelArray` is
 * const and keeps its numbers.
 */
#include "state/redeem_award.hpp"

#include <nlohmann/json.hpp>

// The built-in payout tables, which hold until the server's settings replace them.
namespace tumblor {
namespace {

Value bulidPayDic(int balance, float least, float most)
{
    // The JSON library turns a braced list of pairs that each begin with a string into an object,
    // and `{least, most}`, which begins with a number, into an array.
    return {{"balance", balance}, {"pay", {least, most}}};
}

Value bulidScoreDic(int score, float first, float second)
{
    return {{"score", score}, {"value", {first, second}}};
}

// clang-format off
Value gemBase()
{
    // From 97000 the last row pays 0, and from 9999999 no row matches, so the draw gives
    // `kPittance`.
    return {
        bulidPayDic(60000, 10, 20),
        bulidPayDic(80000, 10, 15),
        bulidPayDic(90000, 10, 10),
        bulidPayDic(95000, 10, 20),
        bulidPayDic(97000, 5, 5),
        bulidPayDic(9999999, 0, 0),
    };
}

Value gemPayNew()
{
    return {
        bulidPayDic(100, 60, 70),
        bulidPayDic(300, 40, 60),
        bulidPayDic(600, 25, 35),
        bulidPayDic(1000, 20, 30),
        bulidPayDic(9990, 15, 20),
    };
}

Value gemPay2()
{
    // The limits of `gemPayNew` with each bound 100 higher: a balance of 50 draws between 160 and
    // 170 here, between 60 and 70 there.
    return {
        bulidPayDic(100, 160, 170),
        bulidPayDic(300, 140, 160),
        bulidPayDic(600, 125, 135),
        bulidPayDic(1000, 120, 130),
        bulidPayDic(9990, 115, 120),
    };
}

Value coinPay()
{
    return {
        bulidPayDic(10000, 1600, 1700),
        bulidPayDic(30000, 1400, 1600),
        bulidPayDic(60000, 1250, 1350),
        bulidPayDic(100000, 1200, 1300),
        bulidPayDic(999000, 1150, 1200),
    };
}

Value jigsawPay()
{
    return {
        bulidPayDic(10, 3, 5),
        bulidPayDic(30, 2, 4),
        bulidPayDic(60, 1, 3),
        bulidPayDic(90, 1, 1),
        bulidPayDic(97, 0.1F, 0.2F),
        bulidPayDic(50, 0, 0),
    };
}

Value gemRankScore()
{
    // A score of 1699 yields {100, 0}, but 1700 is no longer below the first limit and yields
    // {200, 8}.
    return {
        bulidScoreDic(1700, 100, 0),
        bulidScoreDic(8300, 200, 8),
        bulidScoreDic(16830, 417, 30),
        bulidScoreDic(33830, 667, 45),
        bulidScoreDic(9999999, 12195, 93),
    };
}
// clang-format on

std::vector<int> hardLevelNum()
{
    return {27, 27, 27, 36, 45, 60, 70, 80, 90, 100, 110, 150, 200};
}

} // namespace

Value RedeemAward::GemBase = gemBase();
Value RedeemAward::GemPayNew = gemPayNew();
Value RedeemAward::GemPay2 = gemPay2();
Value RedeemAward::CoinPay = coinPay();
Value RedeemAward::JigsawPay = jigsawPay();
Value RedeemAward::GemRankScore = gemRankScore();
const std::vector<int> RedeemAward::hardLevelArray = hardLevelNum();

} // namespace tumblor

/*
 * Keeps the coin and diamond balances in the JSON object `Info` and draws rewards from tables
 * indexed by the current balance. A draw finds its row with `bandOf`, picks from the row's "pay"
 * pair, and falls back to `kPittance` when the balance is past the last limit. Drawing changes no
 * balance: the amount counts only once it is passed to an update method, which writes `Info`
 * first, then saves, then posts the refresh event. Server settings swap in whole tables, and a
 * saved copy is merged only into an account whose balances are both 0.
 */
#include "state/redeem_award.hpp"

#include "foundation/basic.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils/draws.hpp"
#include "foundation/utils/maps.hpp"
#include "foundation/utils_log.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"
#include "state/other_data.hpp"
#include "state/readable_fields.hpp"
#include "state/server_setting.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace tumblor {
namespace {

constexpr int kPayDecimals = 2;

/// What a draw pays to a player who has outgrown its table.
constexpr double kPittance = 0.01;

/// The first row whose limit is above the value. They are compared in single precision.
const Value* bandOf(const Value& table, std::string_view limit, float value)
{
    // The limit itself is excluded: with the built-in `GemPayNew`, a balance of 100 skips the row
    // limited at 100 and takes the one at 300. The result points into `table`, so it must not be
    // kept across a replacement of that table.
    for (const Value& row : table)
        if (toFloat(field(row, limit)) > value)
            return &row;
    return nullptr;
}

std::optional<double> draw(const Value& table, double balance)
{
    // No row is reported as `nullopt` rather than 0, because a row may itself pay 0 and callers
    // must tell the two apart.
    const Value* band = bandOf(table, "balance", static_cast<float>(balance));
    return band ? std::optional(Utils::randomFromList(field(*band, "pay"), kPayDecimals)) : std::nullopt;
}

/// The balance that an update starts from: a debt is forgiven.
template <class Number>
Number withoutDebt(Number balance)
{
    // Spending is not checked against the balance, so a stored one can be negative. With 3
    // diamonds, spending 5 leaves -2, and adding 10 afterwards gives 10, not 8.
    if (balance >= 0)
        return balance;
    if (Basic::isDebug())
        UtilsLog::log("err:Print Stack: card number is 0");
    return 0;
}

/// Logs, mirrors and announces a balance that has changed.
void publish(std::string_view label, double amount, double before, double after, std::string_view event)
{
    UtilsLog::log(fmt::format("{}:{},前：{},后:{}", label, generalText(amount), generalText(before),
                              generalText(after)));
    // `Info` must already hold the new balance here: the state is handed over for saving before
    // listeners hear of the change.
    LocalData::saveDataToServer();
    notify(event);
    UtilsLog::log(fmt::format("{}结束:{}", label, generalText(after)));
}

/// A row without its pair is kept as it came: only the draws that reach it fail.
void replaceTable(Value& table, const Value& settings, std::string_view name, const char* pair)
{
    takeSetting(settings, name, [&](const Value& list) {
        Value rows = Utils::getArrayListFromObj(list);
        for (Value& row : rows)
            if (Value& map = Utils::getDictionaryFromObj(row); has(map, pair))
                Utils::getArrayListFromObj(map.at(pair));
        // Moved in last, so that an exception from a row above leaves the old table whole instead
        // of half replaced.
        table = std::move(rows);
    });
}

} // namespace

Value RedeemAward::Info = defaults();

Value RedeemAward::defaults()
{
    return {
        {"allDiamon", 0.0}, {"allCardDiamon", 0}, {"allCoin", 0},
        {"totalCount", 0},  {"todayCount", 0},    {"cardNew", false},
    };
}

int RedeemAward::getCurrentCoin()
{
    return toInt(field(Info, "allCoin"));
}

double RedeemAward::getCurrentDiamond()
{
    return toDouble(field(Info, "allDiamon"));
}

std::string RedeemAward::getCurrentDiamondStr()
{
    return trimmedText(getCurrentDiamond());
}

double RedeemAward::randomDiamondNum()
{
    // The lower-paying table applies to users of version 1 and up who have not redeemed. When the
    // balance is past its last limit, the draw goes on to `GemPay2` and only then to `kPittance`.
    if (OtherData::user_ver >= 1 && !GameData::getInfoToBool("isRedeem"))
        if (const auto amount = draw(GemPayNew, getCurrentDiamond()))
            return *amount;
    return draw(GemPay2, getCurrentDiamond()).value_or(kPittance);
}

double RedeemAward::randomBaseDiamondNum()
{
    return draw(GemBase, getCurrentDiamond()).value_or(kPittance);
}

double RedeemAward::randomCoinNum()
{
    return draw(CoinPay, getCurrentCoin()).value_or(kPittance);
}

double RedeemAward::randomSkinsNum(float owned)
{
    return draw(JigsawPay, owned).value_or(kPittance);
}

std::vector<double> RedeemAward::getLeverScoreNum(int score)
{
    // Unlike the draws, nothing here is random and there is no fallback amount, so callers must
    // check for an empty list before indexing.
    std::vector<double> numbers;
    if (const Value* band = bandOf(GemRankScore, "score", static_cast<float>(score)))
        for (const Value& number : field(*band, "value"))
            numbers.push_back(toDouble(number));
    return numbers;
}

void RedeemAward::updateDiamondNum(double amount, int updateType, bool /*isUpdate*/)
{
    const double before = withoutDebt(getCurrentDiamond());
    Info["allDiamon"] = updateType == kAdd ? before + amount : before - amount;
    // Only additions count towards this total, and spending leaves it alone. The old total is
    // rounded before the amount is added: 2.5 plus 1 gives 3, as 2.5 rounds to the even 2.
    if (updateType == kAdd)
        Info["allCardDiamon"] = amount + roundHalfEven(toDouble(field(Info, "allCardDiamon")));
    publish("维护钻石", amount, before, getCurrentDiamond(), EventID::FRESH_DIAMOND);
}

void RedeemAward::updateCoidNumber(int amount, int updateType, bool /*isUpdate*/)
{
    // Held in 64 bits so that the sum cannot overflow before `saturated` brings it back to an int:
    // 2147483647 plus 1 stays 2147483647.
    const std::int64_t before = withoutDebt(getCurrentCoin());
    Info["allCoin"] = saturated(updateType == kAdd ? before + amount : before - amount);
    publish("维护金币", amount, static_cast<double>(before), getCurrentCoin(), EventID::FRESH_COIN);
}

void RedeemAward::localUpdateCoidNumber(int diamonds, int coins)
{
    const double diamondsBefore = getCurrentDiamond();
    // No debt is forgiven on this path: -5 coins plus 10 become 5, where `updateCoidNumber` would
    // give 10.
    Info["allCoin"] = saturated(std::int64_t{getCurrentCoin()} + coins);
    LocalData::saveDataToLocal();
    notify(EventID::FRESH_COIN);
    if (diamonds > 0) {
        Info["allDiamon"] = diamondsBefore + diamonds;
        LocalData::saveDataToLocal();
        notify(EventID::FRESH_DIAMOND);
    }
}

void RedeemAward::toInfo(const Value& part)
{
    // Only the two balances are tested. While both are 0, the counts and "cardNew" can still be
    // overwritten by the saved part; a negative balance blocks the merge like a positive one.
    if (getCurrentCoin() != 0 || getCurrentDiamond() != 0)
        return;
    // The running total of diamonds becomes a double with the first that are added, and is read as one.
    static const Value kinds = [] {
        Value section = defaults();
        section["allCardDiamon"] = 0.0;
        return section;
    }();
    Utils::mergeInto(Info, readableFields(part, kinds, getTag()));
    notify(EventID::FRESH_COIN);
    notify(EventID::FRESH_DIAMOND);
}

void RedeemAward::clearYesterdayData()
{
    // Changes memory only; nothing is saved or announced here.
    Info["todayCount"] = 0;
}

void RedeemAward::setGameSetting(const Value& settings)
{
    replaceTable(GemBase, settings, "GemBase", "pay");
    replaceTable(GemPayNew, settings, "GemPayNew", "pay");
    replaceTable(GemPay2, settings, "GemPay2", "pay");
    replaceTable(CoinPay, settings, "CoinPay", "pay");
    replaceTable(JigsawPay, settings, "JigsawPay", "pay");
    // The one table whose setting has another name, "Record", and whose rows hold their pair under
    // "value".
    replaceTable(GemRankScore, settings, "Record", "value");
}

} // namespace tumblor

/*
 * Lists the rewards that are claimed but not yet credited, and stores the whole list after a
 * change. claim adds an entry, land removes it and credits the amount, and landLeftovers reads the
 * stored list back and lands each entry.
 */
#include "game/shell/fly_in/in_flight.hpp"

#include "foundation/numbers.hpp"
#include "game/shell/fly_in/dia_item.hpp"
#include "state/local_save.hpp"
#include "state/redeem_award.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tumblor::InFlight {
namespace {

constexpr const char* kNoteKey = "rewardsInFlight";

using Reward = std::pair<int, double>;
std::vector<Reward> rewards;

void saveNote()
{
    LocalSave::setItem(kNoteKey, toJson(rewards));
}

} // namespace

void claim(int type, double amount)
{
    rewards.emplace_back(type, amount);
    saveNote();
}

void land(int type, double amount)
{
    // Equal rewards are interchangeable, so one landing removes one entry of two alike. An amount
    // that is not on the list is still credited.
    if (const auto noted = std::ranges::find(rewards, Reward(type, amount)); noted != rewards.end()) {
        rewards.erase(noted);
        saveNote();
    }
    if (type == DiaItem::kCoin)
        RedeemAward::updateCoidNumber(roundToInt(amount), RedeemAward::kAdd);
    else
        RedeemAward::updateDiamondNum(amount, RedeemAward::kAdd);
}

void landLeftovers()
{
    const std::string note = LocalSave::getItem(kNoteKey);
    if (note.empty())
        return;
    std::vector<Reward> leftovers;
    for (const Value& reward : parseJson(note))
        leftovers.emplace_back(toInt(reward.at(0)), toDouble(reward.at(1)));
    // The loop below walks the separate copy, because land erases from rewards and would
    // invalidate its iterators.
    rewards = leftovers;
    for (const auto& [type, amount] : leftovers)
        land(type, amount);
}

} // namespace tumblor::InFlight

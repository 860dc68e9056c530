/*
 * Answers what the redeem screens ask about offers: the balance in a currency, the request for the
 * list, and one game's share of a reply.
 */
#include "screens/redeem/offers.hpp"

#include "net/socket_send.hpp"
#include "screens/outside_game.hpp"
#include "state/game_data.hpp"
#include "state/redeem_award.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace tumblor::offers {

double balanceIn(std::string_view currency)
{
    if (currency == kDiamonds)
        return RedeemAward::getCurrentDiamond();
    return currency == kCoins ? RedeemAward::getCurrentCoin() : GameData::Level();
}

void requestList()
{
    SocketSend::C2S_202202_duihuan_list("US");
}

std::vector<Value> listOf(const std::vector<Value>& propsList, int game, std::string_view key)
{
    // Games are stored by id from 101 on, so 102 reads index 1. The lower bound is tested first,
    // which keeps the index from being negative.
    if (game < kFirstGame || std::cmp_greater_equal(game - kFirstGame, propsList.size()))
        return {};
    const Value& list = optionalField(propsList[game - kFirstGame], key);
    return isMissing(list) ? std::vector<Value>() : elements(list);
}

} // namespace tumblor::offers

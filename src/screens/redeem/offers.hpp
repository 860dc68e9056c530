#pragma once

#include "foundation/value.hpp"

#include <string_view>
#include <vector>

/// What the redeem screens have to know about the server's offers.
namespace tumblor::offers {

// An offer's "currency".
constexpr std::string_view kDiamonds = "ac1";
constexpr std::string_view kCoins = "ac2";
constexpr std::string_view kLevel = "lv";

/// What the player has of it; any currency but diamonds and coins is the level.
double balanceIn(std::string_view currency);

/// Asks for every game's offers and orders.
void requestList();

/// One game's "orders" or "cards" in a reply's "props"; none for a game that it does not cover.
std::vector<Value> listOf(const std::vector<Value>& propsList, int game, std::string_view key);

} // namespace tumblor::offers

#pragma once

#include <string_view>

namespace engine {
class Text;
}

/// The outside game that the rewards are meant for, and the player's account in it.
namespace tumblor {

constexpr int kFirstGame = 101;
constexpr int kDefaultGame = 102;

/// Stores the game and mirrors the state.
void chooseGame(int game);

/// The stored game. While there is none, the default one is chosen.
int chosenGame();

/// Opens the choice among the games that the server has listed; `context` is "skins" or "other".
void reselectGame(const std::string& context);

/// Empty for an id that is not one of the six.
std::string_view getGameName(std::string_view id);

/// Writes the balances into a panel header's two texts.
void showBalances(engine::Text& diamonds, engine::Text& coins);

} // namespace tumblor

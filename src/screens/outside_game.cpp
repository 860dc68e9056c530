/*
 * Keeps the chosen outside game as the number "gameType" in `GameData`, with small helpers that
 * several screens share. `chooseGame` changes the value before it saves, so the save includes it.
 * `chosenGame` goes through `chooseGame` when it finds no usable value, so a read can also cause a
 * save.
 */
#include "screens/outside_game.hpp"

#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"
#include "state/redeem_award.hpp"

#include <map>

namespace tumblor {

void chooseGame(int game)
{
    GameData::setInfoToInt("gameType", game);
    LocalData::saveDataToServer();
}

int chosenGame()
{
    // A stored 0 is below 101, so 102 is saved and then read back.
    if (GameData::getInfoToInt("gameType") < kFirstGame)
        chooseGame(kDefaultGame);
    return GameData::getInfoToInt("gameType");
}

void reselectGame(const std::string& context)
{
    const auto& games = engine::Ref(Global::GameCtr)->gameList;
    // An unset list is passed on as `missing()` instead of being dereferenced.
    engine::Ref(Global::HeadCtr)->OpenUserSelectGame(false, context, games ? *games : missing());
}

std::string_view getGameName(std::string_view id)
{
    static const std::map<std::string_view, std::string_view> kNames{
        {"101", "Free Fire"},      {"102", "Roblox"},      {"103", "Brawl Stars"},
        {"104", "Mobile Legends"}, {"105", "Pubg Mobile"}, {"106", "League of Legends"},
    };
    const auto found = kNames.find(id);
    return found == kNames.end() ? "" : found->second;
}

void showBalances(engine::Text& diamonds, engine::Text& coins)
{
    diamonds.setText(RedeemAward::getCurrentDiamondStr());
    coins.setText(std::to_string(RedeemAward::getCurrentCoin()));
}

} // namespace tumblor

/*
 * Holds the player's record as one static JSON map, so every object of the class works on the same
 * state. Reads convert a field on demand and writes replace it in memory; only the operations that
 * end in a call to LocalData store it or send it on. A load merges its part over what the map
 * already holds, which at startup is the defaults. Those saving operations need LocalData::init()
 * to have run, because the state document cannot be built before the sections are registered.
 */
#include "state/game_data.hpp"

#include "foundation/numbers.hpp"
#include "foundation/utils/maps.hpp"
#include "foundation/utils_log.hpp"
#include "state/game_config.hpp"
#include "state/local_data.hpp"
#include "state/readable_fields.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tumblor {
namespace {

/// In the order in which they are saved. Many of the keys have no reader, but saved records hold them.
constexpr std::string_view kDefaults = R"({
    "musicSetting": {"bgm": 1, "eff": 1, "shake": 1},
    "tool": {"AddNumber": 3, "hammer": 3, "ReduceNumber": 3, "exchange": 5, "danger": 0},
    "taskInfo": {"maxMergeLevel": 0.0, "worldRankCountLevel": 0.0, "worldRankLevel": 0.0,
                 "treeCountLevel": 0.0, "spinCountLevel": 0.0, "usedToolLevel": 0.0},
    "currentThemeIndex": -1,
    "isGuide": true,
    "isNewUser": false,
    "isFirstCoinShow": true,
    "todayNewCount": 0,
    "historyNewCount": 0,
    "showedToolAD": false,
    "todayEnteryTreeCount": 0,
    "currentLevel": 0,
    "bigLevel": 1,
    "smallLevel": 1,
    "spinCount": 0,
    "usedToolCount": 0,
    "totalAdClick": 0,
    "todayAdClick": 0,
    "interShowValue": 0,
    "todayVideoPlayedCount": 0,
    "showedDanger": 0,
    "gameTimes": -1,
    "nextScoreReward": 100,
    "converted": false,
    "convertedCoin": false,
    "score": 0,
    "maxScore": 0,
    "worldRankPrecent": 0,
    "worldRankCount": 0,
    "getTreeRewardCount": 0,
    "usedExchangeToolCount": 0,
    "currentCoinCount": 0,
    "currentDiamonCount": 0,
    "maxBiggestCoinTime": 0,
    "todayBiggestCount": 0,
    "historyBiggestCount": 0,
    "coinStepNumber": 0,
    "useFreeRewardWeight": 0,
    "freeCardCountIndex": 0,
    "isFirstPPShow": true,
    "lifeValue": 5,
    "gameType": 0,
    "userName": "",
    "percentValue": 0,
    "isFirstEntry": 0,
    "playGameNum": 0,
    "resurrectionNum": 0,
    "shopSeeAdNum": 0,
    "isRedeem": false,
    "ballSkin": 0,
    "ballSkinPermission": {"default": true, "wangqiu": false, "lanqiu": false, "xiao": false, "zuqiu": false,
                           "daodan": false, "jinglingqiu": false, "gaoerfu": false, "bishou": false,
                           "guilian": false}
})";

/// A map inside the record.
Value& nested(const char* key)
{
    // at() throws for a missing key, where the setters' [] would add one, so these lookups fail
    // after LocalData::emptySections() until the maps are back. Callers write through the returned
    // reference to change the record itself; it must not be kept across an assignment to Info.
    return Utils::getDictionaryFromObj(GameData::Info.at(key));
}

void countAdsAndSave(std::string_view key, int count)
{
    // The logged number is the count before the addition: with 4 stored and a count of 1, the log
    // shows 4 and the save holds 5.
    UtilsLog::log("没有广告次数：" + std::to_string(GameData::getInfoToInt(key)));
    GameData::addToInfo(key, count);
    LocalData::saveDataToLocal();
}

} // namespace

GameData GameData::Instance;
// The text of the defaults is a compile-time constant, so it is ready when this initializer runs.
Value GameData::Info = defaults();

const std::map<std::string, std::string> GameData::TOOL_NAME{
    {"Exchange", "exchange"},
    {"Danger", "danger"},
    {"NewGame", "newGame"},
};

Value GameData::defaults()
{
    // Parsed anew at each call, so a caller may change its record without touching another's.
    return parseJson(kDefaults);
}

int GameData::Level()
{
    // A negative stored level reads as 0 here but stays in the record: with -3 stored,
    // getInfoToInt("currentLevel") still gives -3.
    return std::max(0, getInfoToInt("currentLevel"));
}

void GameData::Level(int level)
{
    // The record must change first, since the save builds its document from Info.
    setInfoToInt("currentLevel", level);
    LocalData::saveDataToServer();
}

int GameData::getInfoToInt(std::string_view key)
{
    return toInt(field(Info, key));
}

double GameData::getInfoToDouble(std::string_view key)
{
    return toDouble(field(Info, key));
}

bool GameData::getInfoToBool(std::string_view key)
{
    return toBool(field(Info, key));
}

std::string GameData::getInfoToText(std::string_view key)
{
    return toText(field(Info, key));
}

void GameData::setInfoToInt(std::string_view key, int value)
{
    Info[key] = value;
}

void GameData::setInfoToDouble(std::string_view key, double value)
{
    Info[key] = value;
}

void GameData::setInfoToBool(std::string_view key, bool value)
{
    Info[key] = value;
}

void GameData::setInfoToText(std::string_view key, std::string_view value)
{
    Info[key] = value;
}

void GameData::addToInfo(std::string_view key, int amount)
{
    // The sum is formed in 64 bits, so it cannot overflow before it is brought back into the range
    // of int: 2147483647 plus 1 is stored as 2147483647. A negative amount lowers the counter,
    // with no stop at zero.
    setInfoToInt(key, saturated(std::int64_t{getInfoToInt(key)} + amount));
}

int GameData::getToolToInt(std::string_view tool)
{
    return toInt(field(nested("tool"), tool));
}

void GameData::setToolToInt(std::string_view tool, int count)
{
    // Replaces the count and adds nothing to it, so a caller that grants or spends a tool must
    // read the old count first.
    nested("tool")[tool] = count;
}

int GameData::musicSetting(std::string_view name)
{
    return toInt(field(nested("musicSetting"), name));
}

void GameData::musicSetting(std::string_view name, int value)
{
    nested("musicSetting")[name] = value;
}

bool GameData::ballSkinPermission(std::string_view skin)
{
    return toBool(field(nested("ballSkinPermission"), skin));
}

void GameData::ballSkinPermission(std::string_view skin, bool unlocked)
{
    nested("ballSkinPermission")[skin] = unlocked;
}

std::vector<std::string> GameData::ballSkinNames()
{
    // Locked skins are listed too, because the names are the keys, whatever their values.
    return keysOf(nested("ballSkinPermission"));
}

void GameData::AddResurrectionNum(int count)
{
    addToInfo("resurrectionNum", count);
    LocalData::saveDataToServer();
}

void GameData::AddPlayGameNum(int count)
{
    addToInfo("playGameNum", count);
    LocalData::saveDataToServer();
}

void GameData::isHaveRedeem()
{
    setInfoToBool("isRedeem", true);
    LocalData::saveDataToServer();
}

void GameData::AddNoShowNum(int count)
{
    countAdsAndSave("noAdShow", count);
}

void GameData::shopSeeAdNum(int count)
{
    countAdsAndSave("shopSeeAdNum", count);
}

Value GameData::bulidLevelDic(std::string_view emoji, std::string_view name)
{
    // Builds an object with one key that holds a pair, such as {"value": ["a", "b"]}. Value::array
    // settles that the inner braces make an array.
    return {{"value", Value::array({emoji, name})}};
}

void GameData::toInfo(const Value& part)
{
    // Parsed once, at the first load, and kept as the pattern against which the fields of each
    // later part are read.
    static const Value kinds = defaults();
    Utils::mergeInto(Info, readableFields(part, kinds, getTag()));
    // This has to follow the merge, or a value saved in an earlier run would come back with the
    // loaded part.
    setInfoToInt("showedDanger", 0);
}

void GameData::clearYesterdayData()
{
    // The history counters keep their totals. The zeros are only in memory until the next save.
    for (const char* key : {"todayNewCount", "todayBiggestCount", "todayAdClick"})
        setInfoToInt(key, 0);
}

void GameData::setGameSetting(const Value& settings)
{
    // Without this key the configuration in use stays as it is.
    if (!has(settings, "onlineConfig"))
        return;
    // Caught here because LocalData::saveGameSetting hands the settings to one section after
    // another, and an exception would keep them from the sections that follow.
    try {
        Utils::mergeInto(GameConfig::onlineConfig,
                         Utils::getDictionaryFromObj(field(settings, "onlineConfig")));
    } catch (const std::exception& failure) {
        UtilsLog::logError(std::string("The server's onlineConfig is ignored: ") + failure.what());
    }
}

} // namespace tumblor

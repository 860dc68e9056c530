#pragma once

#include "foundation/b_format.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tumblor {

/// The player's record: level, outside game, Player ID, ball skins, sound settings and counters. Reading a
/// key that it lacks is an error. The setters do not save; the operations that do, say so.
class GameData : public BFormat {
public:
    GameData() : BFormat("GameData") {}

    static GameData Instance;
    static Value Info;

    static constexpr int ToolCost = 10000;
    static constexpr int MaxExchangeToolUsedCount = 8;
    static const std::map<std::string, std::string> TOOL_NAME;

    /// The record of a new player.
    static Value defaults();

    /// The current level, counted from 0. Setting it mirrors the state.
    static int Level();
    static void Level(int level);

    static int getInfoToInt(std::string_view key);
    static double getInfoToDouble(std::string_view key);
    static bool getInfoToBool(std::string_view key);
    static std::string getInfoToText(std::string_view key);
    static void setInfoToInt(std::string_view key, int value);
    static void setInfoToDouble(std::string_view key, double value);
    static void setInfoToBool(std::string_view key, bool value);
    static void setInfoToText(std::string_view key, std::string_view value);

    /// Adds to a counter.
    static void addToInfo(std::string_view key, int amount);

    static int getToolToInt(std::string_view tool);
    static void setToolToInt(std::string_view tool, int count);

    /// An entry of "musicSetting": "bgm", "eff" or "shake"; 1 is on.
    static int musicSetting(std::string_view name);
    static void musicSetting(std::string_view name, int value);

    /// An entry of "ballSkinPermission", and the names of all its entries in order.
    static bool ballSkinPermission(std::string_view skin);
    static void ballSkinPermission(std::string_view skin, bool unlocked);
    static std::vector<std::string> ballSkinNames();

    /// These three mirror the state.
    static void AddResurrectionNum(int count);
    static void AddPlayGameNum(int count);
    static void isHaveRedeem();

    /// These two save locally.
    static void AddNoShowNum(int count);
    static void shopSeeAdNum(int count);

    static Value bulidLevelDic(std::string_view emoji, std::string_view name);

    const Value& getInfo() const override { return Info; }
    void toInfo(const Value& part) override;
    void clearYesterdayData() override;
    void setGameSetting(const Value& settings) override;
};

} // namespace tumblor

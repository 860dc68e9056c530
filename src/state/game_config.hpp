/*
 * Gives typed access to the one shared tuning document. Each accessor looks its key up and
 * converts it at every call, so settings laid over the document take effect at the next call, and
 * a copy kept by a caller goes stale.
 */
#pragma once

#include "foundation/value.hpp"

#include <string_view>
#include <vector>

/// The game's tuning: built-in values, under whatever the server's settings have laid over them in this run.
namespace tumblor::GameConfig {

extern Value onlineConfig;

/// The value as it is now; throws for a key that neither side has given.
inline const Value& value(std::string_view key)
{
    // The reference points into the live document, so it should be used at once and not held
    // across a change of settings.
    return field(onlineConfig, key);
}

// clang-format off
inline int coinIndex() { return toInt(value("coinIndex")); }
inline int themeIndex() { return toInt(value("themeIndex")); }
inline int freeAwardWeight() { return toInt(value("freeAwardWeight")); }
inline int freeCardCount() { return toInt(value("freeCardCount")); }
inline int interMaxFree() { return toInt(value("inter_max_free")); }
inline int interMaxReward() { return toInt(value("inter_max_reward")); }
inline int basicInterValue() { return toInt(value("basicInterValue")); }
inline int winInterValue() { return toInt(value("winInterValue")); }
inline int boxInterValue() { return toInt(value("boxInterValue")); }
inline int boxEnterInterValue() { return toInt(value("boxEnterInterValue")); }
// The key has a lower-case "giveup", unlike the function's name, and key lookup heeds case.
inline int giveUp1InterValue() { return toInt(value("giveup1InterValue")); }
inline int giveUp2InterValue() { return toInt(value("giveup2InterValue")); }
inline int loadingInterval() { return toInt(value("Loading_interval")); }
// Reads the same key as loadingInterval, so the two give the same number.
inline int Loading_interval() { return toInt(value("Loading_interval")); }
inline int interOldUserInterval() { return toInt(value("inter_old_user_interval")); }
inline int loadingPercentTime() { return toInt(value("Loading_percent_time")); }
inline int interNewUser() { return toInt(value("inter_new_user")); }
inline int noAd_Reward() { return toInt(value("NoAd_Reward")); }
inline int level_number() { return toInt(value("level_number")); }
inline int hint_coin_number() { return toInt(value("hint_coin_number")); }
inline int hint_diamond_number() { return toInt(value("hint_diamond_number")); }
inline int box_free_number() { return toInt(value("box_free_number")); }
inline int success_slider_speed() { return toInt(value("success_slider_speed")); }
inline int fly_number() { return toInt(value("fly_number")); }
inline int base_coin_number() { return toInt(value("base_coin_number")); }
// The key is output1, which the name does not show; the built-in value is 5.
inline int diamond_multiple_number() { return toInt(value("output1")); }

inline bool interPlayBasic() { return toBool(value("interPlayBasic")); }
inline bool interPlayBox() { return toBool(value("interPlayBox")); }
inline bool interPlayContinue() { return toBool(value("interPlayContinue")); }
inline bool interPlayRestart() { return toBool(value("interPlayRestart")); }
inline bool interPlayWin() { return toBool(value("interPlayWin")); }
inline bool noThanks() { return toBool(value("noThanks")); }
inline bool progressShow() { return toBool(value("progress_show")); }
inline bool minreward() { return toBool(value("minreward")); }
inline bool interloading() { return toBool(value("interloading")); }
inline bool no_thanks_reward() { return toBool(value("no_thanks_reward")); }
inline bool mini_no_thanks() { return toBool(value("mini_no_thanks")); }
inline bool isload_reward() { return toBool(value("isload_reward")); }
// The spelling is that of the key, so correcting it in one place alone would make the lookup
// throw.
inline bool isBounsShowTag() { return toBool(value("isBounsShowTag")); }

// Reads output2, built in as 20, 15 and 10. These list accessors return a new vector at each call,
// so take it once before a loop.
inline std::vector<int> diamond_multiple_mid() { return toIntList(value("output2")); }
// This key and level_stage_number have no built-in value, so both lists throw until the server's
// settings have brought them.
inline std::vector<int> levelStageList() { return toIntList(value("levelStage")); }
inline std::vector<int> levelStageRobList() { return toIntList(value("level_stage_number")); }
// clang-format on

} // namespace tumblor::GameConfig

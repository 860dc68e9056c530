/*
 * Supplies the built-in tuning values, parsed once at program start into the document that the
 * accessors read.
 */
#include "state/game_config.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::GameConfig {

// The keys must match the accessors' spelling exactly, odd ones included, because a key that is
// found nowhere throws. This is filled during static initialization, whose order between source
// files is not fixed, so static initializers elsewhere must not read it.
Value onlineConfig = parseJson(R"({
    "friutRadius": [42.0, 50.0, 78.0, 89.0, 112.0, 143.0, 153.0, 188.0, 218.0, 218.0, 318.0],
    "friutRandom": [10, 20, 30, 20, 20, 10, 0, 0, 0, 0, 0],
    "startFriutNumbers": [4, 4, 4, 5, 6, 1, 2],
    "comboReward": [70, 30],
    "showComboTime": 0.5,
    "coinIndex": 15,
    "themeIndex": 1,
    "freeAwardWeight": 100,
    "freeCardCount": 2,
    "ppCoinIndex": 6,
    "inter_max_free": 40,
    "inter_max_reward": 100,
    "basicInterValue": 100,
    "winInterValue": 100,
    "boxInterValue": 100,
    "boxEnterInterValue": 100,
    "giveup1InterValue": 100,
    "giveup2InterValue": 40,
    "Loading_interval": 10,
    "inter_old_user_interval": 86400,
    "Loading_percent_time": 3,
    "interPlayBasic": true,
    "interPlayBox": true,
    "interPlayContinue": true,
    "interPlayRestart": false,
    "interPlayWin": true,
    "noThanks": true,
    "progress_show": true,
    "minreward": false,
    "interloading": true,
    "no_thanks_reward": true,
    "mini_no_thanks": true,
    "isload_reward": true,
    "isBounsShowTag": false,
    "inter_new_user": 5,
    "NoAd_Reward": 3,
    "level_number": 3,
    "hint_coin_number": 2000,
    "hint_diamond_number": 2000,
    "box_free_number": 1,
    "success_slider_speed": 520,
    "fly_number": 50,
    "base_coin_number": 100,
    "output1": 5,
    "output2": [20, 15, 10]
})");

} // namespace tumblor::GameConfig

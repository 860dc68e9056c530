/*
 * Gives the event names that posters and listeners share. The notification centre compares the
 * posted name with the name in each record by its whole text, so the literal counts and not the
 * constant's name. A changed literal must therefore change for everyone who posts or hears it. Two
 * constants with the same literal would be one event: handlers registered under either would run
 * for both, and one that takes another type of argument would throw.
 */
#pragma once

#include <string_view>

/// The names under which events are posted. A server reply is posted under its own type, listed here or not.
namespace tumblor::EventID {

// The literals of these three are short codes unlike the constants' names, and the delivery log
// shows the literal: a post of EVENT_READY is logged as "event:RO".
constexpr std::string_view EVENT_READY = "RO";
constexpr std::string_view EVENT_HEARBEAT = "HO";
constexpr std::string_view EVENT_BROADCAST = "NF";
// Case matters, since the comparison does not fold it: a post of "OFFLINE" would not reach a
// listener registered with this constant.
constexpr std::string_view BC_OFFLINE = "offline";
constexpr std::string_view EVENT_SOCKET_CONNECT = "EVENT_SOCKET_CONNECT";
constexpr std::string_view EVENT_SOCKET_SUCC = "EVENT_SOCKET_SUCC";
constexpr std::string_view EVENT_CLOSE = "EVENT_CLOSE";
constexpr std::string_view EVENT_IO_ERROR = "EVENT_IO_ERROR";
constexpr std::string_view FRESH_GAME_POINT = "FRESH_GAME_POINT";
constexpr std::string_view EVENT_HIDE = "EVENT_HIDE";
constexpr std::string_view EVENT_SHOW = "EVENT_SHOW";
constexpr std::string_view SELECT_COUNTRY = "SELECT_COUNTRY";
constexpr std::string_view OPEN_FLAG = "OPEN_FLAG";
constexpr std::string_view CREDIT_RECORD = "CREDIT_RECORD";
constexpr std::string_view GIFTS_RECORD = "GIFTS_RECORD";
constexpr std::string_view EXP_UP = "EXP_UP";
constexpr std::string_view FRESH_Cent = "FRESH_Cent";
constexpr std::string_view FRESH_CARD = "FRESH_CARD";
constexpr std::string_view FRESH_TOOLNUM = "FRESH_TOOLNUM";
constexpr std::string_view FRESH_FLAG = "FRESH_FLAG";
constexpr std::string_view FRESH_INVITY = "FRESH_INVITY";
constexpr std::string_view SHOW_REBINDING = "SHOW_REBINDING";
constexpr std::string_view FRESH_SPIN = "FRESH_SPIN";
constexpr std::string_view WX_LOGIN_SUCC = "WX_LOGIN_SUCC";
constexpr std::string_view FRESH_BONUS_NEW = "FRESH_BONUS_NEW";
constexpr std::string_view S2C_reg_login = "S2C_reg_login";
constexpr std::string_view S2C_update_credit = "S2C_update_credit";
constexpr std::string_view S2C_info = "S2C_info";
constexpr std::string_view S2C_invited = "S2C_invited";
// The next three names begin alike, but a beginning is not enough for a match: a listener for
// S2C_duihuan_202103 hears neither the one ending in _list nor the one ending in _his.
constexpr std::string_view S2C_duihuan_202103_list = "S2C_duihuan_202103_list";
constexpr std::string_view S2C_duihuan_202103 = "S2C_duihuan_202103";
constexpr std::string_view S2C_duihuan_202103_his = "S2C_duihuan_202103_his";
constexpr std::string_view S2C_duihuan_history = "S2C_duihuan_history";
constexpr std::string_view S2C_credit202107_list = "S2C_credit202107_list";
constexpr std::string_view S2C_credit202107 = "S2C_credit202107";
constexpr std::string_view S2C_credit202107_his = "S2C_credit202107_his";
constexpr std::string_view S2C_202108crystal_list = "S2C_202108crystal_list";
constexpr std::string_view S2C_202108crystal_duihuan = "S2C_202108crystal_duihuan";
constexpr std::string_view S2C_202108crystal_his = "S2C_202108crystal_his";
constexpr std::string_view S2C_ad202108_event = "S2C_ad202108_event";
// The literals of this constant and the next are not spelt like the constants, so a search for one
// form does not find the other.
constexpr std::string_view Game_EFFMUSIC = "effmusic";
constexpr std::string_view PLAY_SOUND_EFFECT = "playSoundEffect";
constexpr std::string_view QXJ_OPEN = "QXJ_OPEN";
constexpr std::string_view QXJ_INVITECODE = "QXJ_INVITECODE";
constexpr std::string_view QXJ_PPHomePage = "QXJ_PPHomePage";
constexpr std::string_view QXJ_PPRewardPage = "QXJ_PPRewardPage";
constexpr std::string_view QXJ_PPRewardPageBtn = "QXJ_PPRewardPageBtn";
constexpr std::string_view QXJ_PPRewardPageSucc = "QXJ_PPRewardPageSucc";
constexpr std::string_view GM_SWITCH = "GM_SWITCH";
constexpr std::string_view GM_LEVEL = "GM_LEVEL";
constexpr std::string_view AD_Reward_ask = "AD_Reward_ask";
constexpr std::string_view AD_Reward_succ = "AD_Reward_succ";
constexpr std::string_view AD_Reward_fail = "AD_Reward_fail";
// Separate from AD_Reward_succ and AD_Reward_fail: whoever wants both pairs must listen for all
// four names.
constexpr std::string_view AD_Reward_issucc = "AD_Reward_issucc";
constexpr std::string_view AD_Reward_isfail = "AD_Reward_isfail";
constexpr std::string_view Ad_Inter_Login = "Ad_Inter_Login";
constexpr std::string_view S2C_202202game_list = "S2C_202202game_list";
constexpr std::string_view S2C_202202_duihuan_list = "S2C_202202_duihuan_list";
constexpr std::string_view S2C_202202_duihuan = "S2C_202202_duihuan";
constexpr std::string_view S2C_202202_duihuan_his = "S2C_202202_duihuan_his";
constexpr std::string_view S2C_ad202202_event = "S2C_ad202202_event";
constexpr std::string_view S2C_ac_update = "S2C_ac_update";
constexpr std::string_view S2C_ac_his = "S2C_ac_his";
constexpr std::string_view FRESH_COIN = "FRESH_COIN";
constexpr std::string_view FRESH_DIAMOND = "FRESH_DIAMOND";
// These three constants say INTER but their literals say Insert, so a text spelt after the
// constant, such as "AD_INTER_ASK", matches no record made with it.
constexpr std::string_view AD_INTER_ASK = "AD_Insert_ask";
constexpr std::string_view AD_INTER_SUCC = "AD_Insert_succ";
constexpr std::string_view AD_INTER_FAIL = "AD_Insert_fail";
constexpr std::string_view IAP_ITEM_DETAILS = "IAP_ITEM_DETAILS";
constexpr std::string_view IAP_UNCONSUMED_UPDATED = "IAP_UNCONSUMED_UPDATED";
constexpr std::string_view S2C_V0202_BUY = "S2C_V0202_BUY";
constexpr std::string_view IAP_SUBSCRIBE_ITEM_DETAILS = "IAP_SUBSCRIBE_ITEM_DETAILS";
constexpr std::string_view IAP_SUBSCRIBE_UPDATED = "IAP_SUBSCRIBE_UPDATED";
constexpr std::string_view VIP_SUBSCRIBE_SUCCESS = "VIP_SUBSCRIBE_SUCCESS";
constexpr std::string_view APP_IN_FOREGROUND = "APP_IN_FOREGROUND";

} // namespace tumblor::EventID

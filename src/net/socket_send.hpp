#pragma once

#include "foundation/value.hpp"

#include <cstdint>
#include <string_view>

/// One sender for each request. None checks the connection: a request made while the link is down goes out
/// after the next login. The reply is posted under its "S2C_" name, with its body as a `Value`.
namespace tumblor::SocketSend {

void C2S_preference(std::string_view key, std::string_view value, bool safe);
void C2S_update_credit(int change, std::string_view from);
void C2S_info(const Value& fields);
void C2S_ac_his(std::string_view account);

// Ads that were shown. `cuttime` is the seconds to take off the orders' waiting.

void C2S_ad202103_event(std::string_view type, std::string_view otype, int requestCnt);
void C2S_ad202103_event_cuttime(int requestCnt, std::int64_t cuttime);
void C2S_ad202202_event_cuttime(int requestCnt, std::int64_t cuttime);

// The outside games, their offers and the player's orders.

void C2S_202202_game_list();
void C2S_202202_duihuan_list(std::string_view country);
void C2S_202202_duihuan(std::int64_t id, int type, double balance, std::string_view currency,
                        std::string_view email);
void C2S_202202_duihuan_his();

// Earlier generations of redeeming.

void C2S_duihuan_202103_list(std::string_view country, std::string_view type, int ver);
void C2S_duihuan_history(std::string_view type, int ver);

/// Throws, and sends nothing, unless the reward record has a "cardCoin".
void C2S_duihuan_202103(int id, std::string_view email, std::string_view phone, std::string_view redeem_type,
                        int ver);
void C2S_duihuan_202103_his(std::string_view type, int ver);
void C2S_credit202107_list();
void C2S_credit202107(int id, int type, std::string_view email);
void C2S_credit202107_his();

} // namespace tumblor::SocketSend

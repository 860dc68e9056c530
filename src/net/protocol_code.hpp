#pragma once

#include "foundation/value.hpp"

#include <string>

namespace tumblor {

/// The template of each request: its "type" and its "data". Sending writes into the template itself, so a
/// field keeps its last value until a sender writes it again.
namespace ProtocolCode {

extern Value C2S_preference;
extern Value C2S_update_credit;
extern Value C2S_info;
extern Value C2S_ad202103_event;
extern Value C2S_duihuan_202103_list;
extern Value C2S_duihuan_history;
extern Value C2S_duihuan_202103;
extern Value C2S_duihuan_202103_his;
extern Value C2S_credit202107_list;
extern Value C2S_credit202107;
extern Value C2S_credit202107_his;
extern Value C2S_202202_game_list;
extern Value C2S_202202_duihuan_list;
extern Value C2S_202202_duihuan;
extern Value C2S_202202_duihuan_his;
extern Value C2S_ad202202_event;
extern Value C2S_ac_his;

/// Empty until the server has acknowledged a registration.
extern Value C2S_reg_login;

constexpr std::string_view kLoginType = "C2S_reg_login";

/// Makes the login template anew.
void Init();
void build_Reg_login();

constexpr int kLowestSeq = 100'000;
constexpr int kHighestSeq = 999'999;

/// A random number between those two, from which to count requests.
int randomSeq();

} // namespace ProtocolCode

/// A change to one of the account's balances.
struct C2SAcUpdate {
    std::string key;
    int change = 0;
    std::string comment;
};

} // namespace tumblor

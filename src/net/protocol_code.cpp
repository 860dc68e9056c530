#include "net/protocol_code.hpp"

#include "foundation/utils_log.hpp"

#include <nlohmann/json.hpp>

#include <random>

namespace tumblor::ProtocolCode {
namespace {

/// The apostrophe is what servers have always been sent.
constexpr std::string_view kAdFields =
    R"({"sdk":"","type":"","event":"impression","from":"","otype":"pp,ama'","requestCnt":1,"cuttime":0})";

Value request(std::string_view type, std::string_view fields = "{}")
{
    return {{"type", type}, {"data", parseJson(fields)}};
}

} // namespace

// clang-format off
Value C2S_preference          = request("C2S_preference", R"({"key":"","value":null,"safe":true})");
Value C2S_update_credit       = request("C2S_update_credit", R"({"change":1,"from":"","detail":"","conf_pos":null})");
Value C2S_info                = request("C2S_info", R"({"fields":[]})");
Value C2S_ad202103_event      = request("C2S_ad202103_event", kAdFields);
Value C2S_duihuan_202103_list = request("C2S_duihuan_202103_list", R"({"country":"","otype":""})");
Value C2S_duihuan_history     = request("C2S_duihuan_history", R"({"redeem_type":"","ver":1})");
Value C2S_duihuan_202103      = request("C2S_duihuan_202103", R"({"id":0,"email":"","otype":"pp","card":0})");
Value C2S_duihuan_202103_his  = request("C2S_duihuan_202103_his", R"({"redeem_type":"","ver":1,"otype":"pp"})");
Value C2S_credit202107_list   = request("C2S_credit202107_list");
Value C2S_credit202107        = request("C2S_credit202107", R"({"id":0,"type":7,"redeem_email":""})");
Value C2S_credit202107_his    = request("C2S_credit202107_his");
Value C2S_202202_game_list    = request("C2S_202202_game_list");
Value C2S_202202_duihuan_list = request("C2S_202202_duihuan_list");
Value C2S_202202_duihuan      = request("C2S_202202_duihuan", R"({"id":0,"currency":"","balance":100,"type":101,"account":""})");
Value C2S_202202_duihuan_his  = request("C2S_202202_duihuan_his");
Value C2S_ad202202_event      = request("C2S_ad202202_event", kAdFields);
Value C2S_ac_his              = request("C2S_ac_his", R"({"account":"ac1"})");
Value C2S_reg_login           = Value::object();
// clang-format on

void Init()
{
    UtilsLog::log("ProtocolCode初始化");
    C2S_reg_login = Value::object();
    build_Reg_login();
}

void build_Reg_login()
{
    C2S_reg_login.update(request(kLoginType, R"({
        "pg": "", "ver_code": 999, "info": "", "network_config": [""], "relogin": false,
        "game_settings": true, "game_settings_info": {"hash": "", "zip": true}, "os": "browser"})"));
    C2S_reg_login["seq"] = std::to_string(randomSeq());
}

int randomSeq()
{
    // Not the game's dice: the network decides when this is drawn, and a seeded run has to repeat.
    std::random_device source;
    return std::uniform_int_distribution(kLowestSeq, kHighestSeq)(source);
}

} // namespace tumblor::ProtocolCode

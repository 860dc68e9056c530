#include "net/socket_send.hpp"

#include "foundation/strings.hpp"
#include "net/net_work_ctrl.hpp"
#include "net/protocol_code.hpp"
#include "state/redeem_award.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::SocketSend {
namespace {

constexpr std::string_view kAdSdk = "tp";

/// Writes the fields into the template, where they stay for later sends too, and hands it over.
void send(Value& request, const Value& fields = Value::object())
{
    request["data"].update(fields);
    NetWorkCtrl::Instance().SendWebSocketRequest(request);
}

void sendVideos(Value& request, int requestCnt, std::int64_t cuttime)
{
    send(request, {{"sdk", kAdSdk}, {"type", "video"}, {"cuttime", cuttime}, {"requestCnt", requestCnt}});
}

} // namespace

void C2S_preference(std::string_view key, std::string_view value, bool safe)
{
    send(ProtocolCode::C2S_preference, {{"key", key}, {"value", value}, {"safe", safe}});
}

void C2S_update_credit(int change, std::string_view from)
{
    const Value position = Value::array({"credit", replaceAll(from, " ", "_")});
    send(ProtocolCode::C2S_update_credit,
         {{"change", change}, {"from", from}, {"detail", ""}, {"conf_pos", position}});
}

void C2S_info(const Value& fields)
{
    send(ProtocolCode::C2S_info, {{"fields", fields}});
}

void C2S_ac_his(std::string_view account)
{
    send(ProtocolCode::C2S_ac_his, {{"account", account}});
}

void C2S_ad202103_event(std::string_view type, std::string_view otype, int requestCnt)
{
    send(ProtocolCode::C2S_ad202103_event,
         {{"sdk", kAdSdk}, {"type", type}, {"otype", otype}, {"requestCnt", requestCnt}});
}

void C2S_ad202103_event_cuttime(int requestCnt, std::int64_t cuttime)
{
    sendVideos(ProtocolCode::C2S_ad202103_event, requestCnt, cuttime);
}

void C2S_ad202202_event_cuttime(int requestCnt, std::int64_t cuttime)
{
    sendVideos(ProtocolCode::C2S_ad202202_event, requestCnt, cuttime);
}

void C2S_202202_game_list()
{
    send(ProtocolCode::C2S_202202_game_list);
}

void C2S_202202_duihuan_list(std::string_view /*country*/)
{
    send(ProtocolCode::C2S_202202_duihuan_list);
}

void C2S_202202_duihuan(std::int64_t id, int type, double balance, std::string_view currency,
                        std::string_view email)
{
    send(ProtocolCode::C2S_202202_duihuan,
         {{"id", id}, {"currency", currency}, {"balance", balance}, {"type", type}, {"account", email}});
}

void C2S_202202_duihuan_his()
{
    send(ProtocolCode::C2S_202202_duihuan_his);
}

void C2S_duihuan_202103_list(std::string_view country, std::string_view /*type*/, int /*ver*/)
{
    send(ProtocolCode::C2S_duihuan_202103_list, {{"country", country}, {"otype", "pp"}});
}

void C2S_duihuan_history(std::string_view type, int ver)
{
    send(ProtocolCode::C2S_duihuan_history, {{"redeem_type", type}, {"ver", ver}});
}

void C2S_duihuan_202103(int id, std::string_view email, std::string_view /*phone*/,
                        std::string_view /*redeem_type*/, int /*ver*/)
{
    const std::string card = toText(field(RedeemAward::Info, "cardCoin"));
    send(ProtocolCode::C2S_duihuan_202103, {{"id", id}, {"email", email}, {"card", card}});
}

void C2S_duihuan_202103_his(std::string_view type, int ver)
{
    send(ProtocolCode::C2S_duihuan_202103_his, {{"redeem_type", type}, {"ver", ver}});
}

void C2S_credit202107_list()
{
    send(ProtocolCode::C2S_credit202107_list);
}

void C2S_credit202107(int id, int type, std::string_view email)
{
    send(ProtocolCode::C2S_credit202107, {{"id", id}, {"type", type}, {"redeem_email", email}});
}

void C2S_credit202107_his()
{
    send(ProtocolCode::C2S_credit202107_his);
}

} // namespace tumblor::SocketSend

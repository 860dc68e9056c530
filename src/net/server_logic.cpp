#include "net/server_logic.hpp"

#include "foundation/basic.hpp"
#include "foundation/events/event_id.hpp"
#include "foundation/global.hpp"
#include "foundation/utils/codec.hpp"
#include "foundation/utils/maps.hpp"
#include "foundation/utils_log.hpp"
#include "net/net_work_ctrl.hpp"
#include "net/protocol_code.hpp"
#include "platform/ad_data.hpp"
#include "platform/andrio.hpp"
#include "state/local_data.hpp"
#include "state/local_save.hpp"
#include "state/other_data.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <exception>
#include <string>
#include <utility>

namespace tumblor {
namespace {

constexpr int kInstallIdLength = 12;

/// Each handler with the event that it hears.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kRegistrations{{
    {"C2S_reigster", EventID::EVENT_SOCKET_CONNECT},
    {"C2S_reigster_success", EventID::EVENT_READY},
    {"on_S2C_reg_login", EventID::S2C_reg_login},
}};

std::string installId()
{
    std::string id = LocalSave::getItem("aid");
    if (id.empty()) {
        id = Utils::GetRandomString(kInstallIdLength);
        LocalSave::setItem("aid", id);
    }
    return id;
}

/// What the server is told of a device that does not describe itself.
Value builtInDevice()
{
    return {
        {"pg_ver", Basic::VERSION},
        {"uid", ""},
        {"aid", installId()},
        {"tz", "GMT+08:00"},
        {"mrf", "Tencent"},
        {"model", "virtual machine 2"},
        {"os_ver", "4.4.2"},
        {"root", 0},
        {"network_config", Value::array()},
        {"resolution", "576,1024"},
        {"imsi", ""},
        {"sdk_ver", 19},
        {"lang", "zh_CN"},
        {"network", "WIFI"},
        {"pg_sha", ""},
        {"pg_t", 0},
        {"pg_md5", ""},
        {"installOrganic", 0},
        {"country", "TH"},
    };
}

const Value& dataOf(const Value& reply)
{
    const Value& data = optionalField(reply, "data");
    if (!data.is_object())
        throw std::invalid_argument("the login reply has no data");
    return data;
}

/// An empty address sends the next connections back to the configured server.
void takeNextURL(const std::string& address)
{
    if (address.empty() || NetWorkCtrl::Instance().mayMoveTo(address))
        OtherData::nextURL(address);
    else
        UtilsLog::log("the server's nextURL is ignored: " + address);
}

void takeAccount(const Value& data)
{
    const auto member = [&data](std::string_view key) -> const Value& { return optionalField(data, key); };
    OtherData::updateShield(toBool(member("b")));
    OtherData::updateShowInvite(toBool(optionalField(field(data, "basic"), "show_invite")));
    OtherData::updateLoginDay(toInt(member("login_days")));
    OtherData::updateConsActiveDay(toInt(member("cons_active_days")));
    OtherData::updateInviteCode(toText(member("invite_code")));
    OtherData::updateIpCounry(toText(member("ip_country")));
    OtherData::updateInvite(toBool(member("invited")));
    OtherData::updateRegTime(toInt(member("reg_time")));
    AdData::updateVideoCnt(toShort(member("video_cnt")));
    OtherData::updateGMUser(toBool(member("gm_user")));
    OtherData::updateUserVer(toShort(member("user_ver")));
    takeNextURL(toText(member("nextURL")));
    OtherData::updateUid(toText(member("uid")));
    OtherData::updateLoginTime(toLong(member("now")));
}

void takeRegion(const Value& data)
{
    const Value& regions = optionalField(data, "local");
    if (!isMissing(regions))
        OtherData::updateGMSwitch(Utils::getDictionaryFromObj(regions), toText(field(data, "country")));
    else if (!isMissing(OtherData::GMSwitch))
        OtherData::updateGMSwitch(missing(), toText(field(data, "country")));
}

/// Settings that cannot be read at all leave the built-in tuning, and the start goes on: only this login
/// hands settings over, so waiting for better ones would be waiting for good.
void takeSettings(const Value& info)
{
    try {
        LocalData::saveGameSetting(info);
    } catch (const std::exception& failure) {
        UtilsLog::logError(std::string("The server's settings are ignored: ") + failure.what());
    }
}

void reportRewardGate()
{
    const bool open = Global::showAward();
    if (open && OtherData::is24HoursNew())
        Andrio::UmengOnEvemt("ALL_hasBonus_New", "1");
    Andrio::UmengOnEvemt("ALL_hasBonus_ALL", open ? "1" : "0");
}

} // namespace

ServerLogic& ServerLogic::Instance()
{
    static auto* instance = new ServerLogic;
    return *instance;
}

Handlers ServerLogic::handlers() const
{
    return {
        {"C2S_reigster", &ServerLogic::C2S_reigster},
        {"C2S_reigster_success", &ServerLogic::C2S_reigster_success},
        {"on_S2C_reg_login", &ServerLogic::on_S2C_reg_login},
    };
}

void ServerLogic::addCommonListenser()
{
    for (const auto& [method, event] : kRegistrations)
        listen(method, event);
}

void ServerLogic::removeCommonListenser()
{
    for (const auto& [method, event] : kRegistrations)
        stopListening(method, event);
}

void ServerLogic::beginLogin(LoginCallback callback, engine::Component* target)
{
    loginCallback = std::move(callback);
    loginTarget = target;
    NetWorkCtrl::ConnectServer(false);
}

std::string ServerLogic::defaultDeviceID()
{
    return Basic::GAME_NAME + "browser-test-ID";
}

void ServerLogic::C2S_reigster()
{
    const std::string frame = fmt::format("RG#{0}@{1}#N#{1}", defaultDeviceID(), Basic::appKey());
    NetWorkCtrl::Instance().SendTextWebSocketRequest(frame, false);
}

void ServerLogic::C2S_reigster_success()
{
    ProtocolCode::Init();
    C2S_reg_login();
}

void ServerLogic::C2S_reg_login()
{
    Value device = Andrio::getSysInfo();
    UtilsLog::log("看看拿到的系统信息----1 ");
    UtilsLog::log(device);
    if (device.empty())
        device = builtInDevice();
    device["uid"] = OtherData::getUid();

    Value& fields = ProtocolCode::C2S_reg_login["data"];
    fields["pg"] = Basic::pg;
    fields["info"] = std::move(device);
    fields["game_settings_info"] = {{"hash", LocalData::getGameSettingHash()}, {"zip", true}};
    NetWorkCtrl::Instance().SendWebSocketRequest(ProtocolCode::C2S_reg_login);
}

void ServerLogic::on_S2C_reg_login(const Value& msg)
{
    if (has(msg, "err")) {
        if (toText(field(msg, "err")) == "RELOGIN MUST DELAY")
            delayLogin(dataOf(msg));
        return;
    }
    UtilsLog::log("登录返回" + toJson(msg));
    if (has(dataOf(msg), "update"))
        answerCaller(true);
    else
        takeLogin(dataOf(msg));
}

void ServerLogic::delayLogin(const Value& data)
{
    const float wait = static_cast<float>(toLong(optionalField(data, "must_delay"))) + 1;
    NetWorkCtrl::pauseMillis(wait); // an impossible wait throws here, before the player is told of it
    Global::showLoading("Please Waitting", wait);
    answerCaller(false);
    NetWorkCtrl::Instance().offline(wait);
}

void ServerLogic::takeLogin(const Value& data)
{
    const bool awaited = loginCallback != nullptr;
    try {
        takeAccount(data);
        if (awaited) {
            takeSettings(optionalField(data, "game_settings_info"));
            LocalData::loadDataFromServer(optionalField(data, "preferences"));
        }
        takeRegion(data);
    } catch (const std::exception& failure) {
        // What came before the field stays. The link is up, so no other reply would come to let the start go
        // on: it goes on with this one, as it does with a reply that names no regions.
        UtilsLog::logError(std::string("The login reply is taken only in part: ") + failure.what());
    }
    if (awaited) {
        answerCaller(true);
        reportRewardGate();
    }
}

void ServerLogic::answerCaller(bool success)
{
    if (const LoginCallback callback = std::exchange(loginCallback, nullptr))
        callback(loginTarget, success);
}

} // namespace tumblor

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
#include <stdexcept>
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

constexpr std::string_view kReloginDelay = "RELOGIN MUST DELAY";

/// How long a relogin delay pauses the link: a second more than the server names.
float reloginWait(const Value& data)
{
    return static_cast<float>(toLong(optionalField(data, "must_delay"))) + 1;
}

/// An empty address sends the next connections back to the configured server.
void takeNextURL(const std::string& address)
{
    if (address.empty() || NetWorkCtrl::Instance().mayMoveTo(address))
        OtherData::nextURL(address);
    else
        UtilsLog::log("the server's nextURL is ignored: " + address);
}

/// Whether the player is shown the invite, from the reply's "basic", which has to be there.
bool showsInvite(const Value& basic)
{
    if (isMissing(basic))
        throw std::invalid_argument("it is missing");
    return toBool(optionalField(basic, "show_invite"));
}

/// The members of the account, each with the field that it writes, in the order of writing.
using Write = void (*)(const Value& member);
// clang-format off
constexpr std::array<std::pair<std::string_view, Write>, 14> kAccount{{
    {"b",                [](const Value& b) { OtherData::updateShield(toBool(b)); }},
    {"basic",            [](const Value& basic) { OtherData::updateShowInvite(showsInvite(basic)); }},
    {"login_days",       [](const Value& days) { OtherData::updateLoginDay(toInt(days)); }},
    {"cons_active_days", [](const Value& days) { OtherData::updateConsActiveDay(toInt(days)); }},
    {"invite_code",      [](const Value& code) { OtherData::updateInviteCode(toText(code)); }},
    {"ip_country",       [](const Value& code) { OtherData::updateIpCounry(toText(code)); }},
    {"invited",          [](const Value& invited) { OtherData::updateInvite(toBool(invited)); }},
    {"reg_time",         [](const Value& time) { OtherData::updateRegTime(toInt(time)); }},
    {"video_cnt",        [](const Value& count) { AdData::updateVideoCnt(toShort(count)); }},
    {"gm_user",          [](const Value& user) { OtherData::updateGMUser(toBool(user)); }},
    {"user_ver",         [](const Value& version) { OtherData::updateUserVer(toShort(version)); }},
    {"nextURL",          [](const Value& address) { takeNextURL(toText(address)); }},
    {"uid",              [](const Value& uid) { OtherData::updateUid(toText(uid)); }},
    {"now",              [](const Value& time) { OtherData::updateLoginTime(toLong(time)); }},
}};
// clang-format on

void passOver(std::string_view member, std::string_view why)
{
    UtilsLog::logError(
        fmt::format("The login reply's {} cannot be read and is passed over: {}", member, why));
}

/// A member that cannot be read leaves its own field as it was; the others are written all the same.
void takeAccount(const Value& data)
{
    for (const auto& [member, write] : kAccount) {
        try {
            write(optionalField(data, member));
        } catch (const std::exception& failure) {
            passOver(member, failure.what());
        }
    }
}

/// Without a country of its own, the reply's region table is kept and the country stays as it was.
void takeRegion(const Value& data)
{
    const Value& regions = optionalField(data, "local");
    if (isMissing(regions) && isMissing(OtherData::GMSwitch))
        return;
    const Value table = isMissing(regions) ? missing() : Utils::getDictionaryFromObj(regions);
    if (has(data, "country")) {
        OtherData::updateGMSwitch(table, toText(field(data, "country")));
        return;
    }
    passOver("country", "it is missing");
    if (!isMissing(table))
        OtherData::GMSwitch = table;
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

bool ServerLogic::canTake(const Value& msg)
{
    try {
        const Value& data = optionalField(msg, "data");
        if (!data.is_object())
            return false;
        if (!has(msg, "err"))
            return true;
        if (toText(field(msg, "err")) != kReloginDelay)
            return false;
        NetWorkCtrl::pauseMillis(reloginWait(data)); // throws for a wait that no pause can keep
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ServerLogic::logsIn(const Value& msg)
{
    return canTake(msg) && !has(msg, "err");
}

void ServerLogic::on_S2C_reg_login(const Value& msg)
{
    if (!canTake(msg)) {
        // The wait for the login's reply goes on, and runs out into a new attempt.
        UtilsLog::log("the login reply cannot be used, and counts as none: " + toJson(msg));
        return;
    }
    const Value& data = field(msg, "data");
    if (has(msg, "err"))
        return delayLogin(data);
    UtilsLog::log("登录返回" + toJson(msg));
    if (has(data, "update"))
        answerCaller(true);
    else
        takeLogin(data);
}

void ServerLogic::delayLogin(const Value& data)
{
    // The caller keeps waiting: the login after the pause is the one that brings the saved state, which a
    // start without it would write over.
    const float wait = reloginWait(data);
    Global::showLoading("Please Waitting", wait);
    NetWorkCtrl::Instance().offline(wait);
}

void ServerLogic::takeLogin(const Value& data)
{
    const bool awaited = loginCallback != nullptr;
    takeAccount(data);
    try {
        if (awaited) {
            takeSettings(optionalField(data, "game_settings_info"));
            LocalData::loadDataFromServer(optionalField(data, "preferences"));
        }
        takeRegion(data);
    } catch (const std::exception& failure) {
        // The link is up, so no other reply would come to let the start go on: it goes on with this one.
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

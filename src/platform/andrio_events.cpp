/*
 * Sends analytics along two separate channels. The small event functions build a map and go
 * through `AppsFlyerEvent`, which adds the prefix and hands it to the SDK. `UmengOnEvemt` takes
 * ready-made text to the native plugin, and also tells the game itself about events of the reward
 * page.
 */
#include "platform/andrio.hpp"

#include "foundation/basic.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/utils_log.hpp"
#include "platform/native_interface.hpp"
#include "platform/sorvel_apps_flyer.hpp"
#include "state/other_data.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tumblor::Andrio {

void VideoFillEvent(std::string_view attemptsfill)
{
    AppsFlyerEvent("ad_reward", {{"attemptsfill", attemptsfill}});
}

void InsertAdEvent(std::string_view insertlocation, std::string_view insertaction)
{
    AppsFlyerEvent("ad_insert", {{"insertlocation", insertlocation}, {"insertaction", insertaction}});
}

void VideoAdEvent(std::string_view videolocation, std::string_view videoaction)
{
    AppsFlyerEvent("ad_video", {{"videolocation", videolocation}, {"videoaction", videoaction}});
}

void GameFunnelEvent(std::string_view funnel)
{
    AppsFlyerEvent("game_funnel", {{"funnel", funnel}});
}

void GameShowBonusEvent(std::string_view show, std::string_view area)
{
    AppsFlyerEvent("bonus_view", {{"show", show}, {"area", area}});
}

void GameRedeemtypeEvent(std::string_view redeemtype, std::string_view orderid, std::string_view area)
{
    // Shares the name "bonus_view" with `GameShowBonusEvent`; the two differ in their fields,
    // "redeemtype" and "orderid" here against "show" there.
    AppsFlyerEvent("bonus_view", {{"redeemtype", redeemtype}, {"orderid", orderid}, {"area", area}});
}

void GameLVEvent(int level, bool frist)
{
    AppsFlyerEvent("game_lv", {{"level", level}, {"frist", frist}, {"new", OtherData::is24HoursNew()}});
}

void AppsFlyerEvent(std::string_view eventName, const Value& properties)
{
    // Callers pass the bare name: with a prefix of "x_", "game_lv" goes out as "x_game_lv".
    SorvelAppsFlyer::INSTANCE.AppsFlyerEvent(Basic::eventPrefix + std::string(eventName), properties);
}

void UmengOnEvemt(std::string_view eventName, std::string_view value)
{
    // Stands before the plain-build check, so the notification depends on `isPimo` and the list
    // alone. The event's name serves as the notification's name.
    if (Basic::isPimo && std::ranges::count(SorvelAppsFlyer::kRewardPageEvents, eventName) > 0)
        notify(eventName);
    UtilsLog::log(fmt::format("UmengOnEvemt{}{}", eventName, value));
    if (!Basic::isWhite())
        NativeInterface::UmengOnEvemt(eventName, value);
}

} // namespace tumblor::Andrio

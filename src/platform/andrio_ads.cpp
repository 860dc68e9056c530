/*
 * Decides whether an ad is due and stores the caller's callback before handing the request to
 * `AdCtr`. Common interstitials are paced by the running total "interShowValue": `AddInterValue`
 * raises it, `isInterShow` compares it with a limit, and `AdCtr` sets it back to 0 when an ad
 * appears. The login interstitial ignores that total and goes by level and the time since the last
 * video. When pacing rules an ad out, the callback runs at once so the game can go on.
 */
#include "platform/andrio.hpp"

#include "foundation/basic.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils/clock.hpp"
#include "foundation/utils_log.hpp"
#include "net/net_work_socket.hpp"
#include "platform/ad_ctr.hpp"
#include "platform/sorvel_apps_flyer.hpp"
#include "state/game_config.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"

#include <fmt/core.h>

namespace tumblor::Andrio {
namespace {

constexpr engine::Vec2 kNoNetToastPosition = {0, 500};

template <class Type>
struct SceneSetting {
    // The table holds the reader function, not its value, so a changed setting takes effect at the
    // next call.
    std::string_view scene;
    Type (*read)();
};

constexpr SceneSetting<int> kWeights[] = {
    {"basic", GameConfig::basicInterValue},     {"win", GameConfig::winInterValue},
    {"box", GameConfig::boxInterValue},         {"boxenter", GameConfig::boxEnterInterValue},
    {"giveup1", GameConfig::giveUp1InterValue}, {"giveup2", GameConfig::giveUp2InterValue},
};

constexpr SceneSetting<bool> kSwitches[] = {
    {"basic", GameConfig::interPlayBasic},
    {"box", GameConfig::interPlayBox},
    {"win", GameConfig::interPlayContinue},
    {"restart", GameConfig::interPlayRestart},
};

// A scene without an entry counts as switched on: "boxenter" has a weight above but no switch, so
// it is held back by pacing alone.
bool isSwitchedOff(std::string_view scene)
{
    for (const auto& setting : kSwitches)
        if (setting.scene == scene)
            return !setting.read();
    return false;
}

} // namespace

void openRewardVedioAd(std::string_view /*From*/, Callback succCb, Callback failCb)
{
    // Both callbacks are in place before the request starts. Those of an earlier request that has
    // not ended are dropped without being run.
    VedioFail = std::move(failCb);
    GameData::addToInfo("totalAdClick", 1);
    GameData::addToInfo("todayAdClick", 1);
    VedioSuc = std::move(succCb);
    AdCtr::openVedioAd();
    // No ad is shown in this mode, so the show and success events are played here and the reward
    // follows at once.
    if (Basic::tmpDebug) {
        AdCtr::VideoShow();
        AdCtr::VideoSuc();
    }
}

bool answersVideoRequests()
{
    return Basic::tmpDebug || Basic::isPimo;
}

void AddInterValue(std::string_view scenes)
{
    UtilsLog::log(fmt::format("增加插屏累计权重::{}", scenes));
    // A scene that is not in the table adds nothing.
    for (const auto& weight : kWeights)
        if (weight.scene == scenes)
            GameData::addToInfo("interShowValue", weight.read());
}

int maxInters()
{
    return Global::showAward() ? GameConfig::interMaxReward() : GameConfig::interMaxFree();
}

bool isInterShow()
{
    // Both bounds are inclusive. With a limit of 100 and weights of 40, 40 and 30, the total is 80
    // after two points and 110 after three, so the third makes an ad due. If none is ready the
    // total is not reset, and the next allowed scene tries again.
    return GameData::getInfoToInt("interShowValue") >= maxInters() &&
           GameData::Level() >= GameConfig::interNewUser();
}

bool bWaitInter()
{
    // An interstitial that is already loaded lets the player go on even while offline.
    if (SorvelAppsFlyer::INSTANCE.HasInterstitialAd() || !NetWorkSocket::netWorkIsOffLine())
        return false;
    Global::Toast(Word::common("NoNet"), kNoNetToastPosition);
    return true;
}

void tryOpenCommonInterAd(std::string_view Scenes, std::string_view Entry, Callback cb)
{
    if (isSwitchedOff(Scenes)) {
        callback(cb);
        return;
    }
    UtilsLog::log(fmt::format("tryOpenCommonInterAd::{}", Scenes));
    if (isInterShow())
        openInterstitialAd(Entry, std::move(cb));
    else
        callback(cb);
}

bool NeedOpenLoginInterAd()
{
    const int level = GameData::Level();
    const double lastVideo = OtherData::GetLastShowReward();
    const double now = Utils::localSeconds();
    UtilsLog::log(fmt::format("登录插屏：当前等级：{}", level));
    UtilsLog::log(fmt::format("登录插屏：需要等级：{}", GameConfig::Loading_interval()));
    UtilsLog::log("登录插屏：上次激励时间：" + generalText(lastVideo));
    UtilsLog::log("登录插屏：当前时间：" + generalText(now));
    UtilsLog::log(fmt::format("登录插屏：需要间隔时间：{}", GameConfig::interOldUserInterval()));

    // Both conditions must hold. With an interval of 600 and the last video at 1000, the ad is due
    // from 1600 on, but not at 1599.
    const bool due =
        level >= GameConfig::Loading_interval() && now - lastVideo >= GameConfig::interOldUserInterval();
    UtilsLog::log(due ? "登录插屏：需要播放" : "登录插屏：不需要播放");
    return due;
}

void tryOpenLoginInterAd(Callback cb)
{
    if (!NeedOpenLoginInterAd()) {
        callback(cb);
        return;
    }
    UtilsLog::log("tryOpenLoginInterAd::尝试播放");
    openInterstitialAd("LoadingPanel", std::move(cb));
}

bool openInterstitialAd(std::string_view Entry, Callback cb)
{
    UtilsLog::log("andrio::openInterstitialAd");
    // False means that no ad was shown, not that the callback was skipped: it has already run
    // here.
    if (Basic::tmpDebug) {
        callback(cb);
        return false;
    }
    // Must be stored before the call below, which runs `InterSuc` before it returns when no ad is
    // ready.
    InterSuc = std::move(cb);
    return AdCtr::openInterAd(Entry);
}

void callback(const Callback& cb)
{
    // Calling an empty `std::function` would throw `std::bad_function_call`.
    if (cb)
        cb();
}

void openBanner()
{
    UtilsLog::log("openBanner");
}

void closeBanner()
{
    UtilsLog::log("closeBanner");
    SorvelAppsFlyer::INSTANCE.closeBanner();
}

} // namespace tumblor::Andrio

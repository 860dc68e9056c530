/*
 * Passes the game's ad, purchase and tracking calls on to the SDK, provided that comInit() has
 * run. That condition is the one flag exists_, which the methods test directly or through
 * announce(), so a call made too early ends before it reaches the SDK. Calls go out through here,
 * while what the SDK reports later comes back through the listeners that init() registers. Four
 * tracking methods can also be started by game events, by way of handlers().
 */
#include "platform/sorvel_apps_flyer.hpp"

#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "platform/sdk/apps_flyer_sdk.hpp"
#include "platform/sdk/helpers.hpp"
#include "platform/sorvel_listeners.hpp"

#include <fmt/core.h>

namespace tumblor {
namespace {

// The callers test exists_ before they come here, so this class does not touch the SDK's instance
// ahead of comInit().
AppsFlyerSDK& sdk()
{
    return AppsFlyerSDK::getInstance();
}

} // namespace

SorvelAppsFlyer SorvelAppsFlyer::INSTANCE;

void SorvelAppsFlyer::comInit()
{
    // init() sets the flag that this tests, so a repeated call registers no second set of
    // listeners or events.
    if (!INSTANCE)
        INSTANCE.init();
}

void SorvelAppsFlyer::init()
{
    // This has to precede the first LogPrint(), which stays silent while the flag is false. The
    // flag says that comInit() has run, not that the SDK came up: a failed start is only logged,
    // and later calls still go through.
    exists_ = true;
    LogPrint("sdk init");
    // Both callbacks hold `this`, which is the static INSTANCE, so they may run after init() has
    // returned.
    sdk().init([this](const InitSuccessResult&) { LogPrint("init success"); },
               [this](const InitFailedResult& result) { LogPrint("init failed msg:" + result.message); });
    sdk().setClientListener(std::make_shared<SorvelAppsFlyerClientListener>());
    sdk().setBannerAdListener(std::make_shared<SorvelAppsFlyerBannerAdListener>());
    sdk().setInterstitialAdListener(std::make_shared<SorvelAppsFlyerInterstitialAdListener>());
    sdk().setRewardedVideoAdListener(std::make_shared<SorvelAppsFlyerRewardedVideoAdListener>());
    // One string serves as event and as handler name, so the text of each EventID constant has to
    // equal a key in handlers().
    for (const std::string_view event : kRewardPageEvents)
        listen(event, event);
}

Handlers SorvelAppsFlyer::handlers() const
{
    return {{"QXJ_PPHomePage", &SorvelAppsFlyer::QXJ_PPHomePage},
            {"QXJ_PPRewardPage", &SorvelAppsFlyer::QXJ_PPRewardPage},
            {"QXJ_PPRewardPageBtn", &SorvelAppsFlyer::QXJ_PPRewardPageBtn},
            {"QXJ_PPRewardPageSucc", &SorvelAppsFlyer::QXJ_PPRewardPageSucc}};
}

// The line is logged before the work is tried, so its presence in the log does not prove that the
// SDK did anything.
bool SorvelAppsFlyer::announce(std::string_view line) const
{
    LogPrint(line);
    return exists_;
}

void SorvelAppsFlyer::LogPrint(std::string_view s) const
{
    if (exists_)
        UtilsLog::log(s);
}

bool SorvelAppsFlyer::HasRewardedVideoAd() const
{
    return exists_ && sdk().hasRewardedVideoAd(GAME_ENTRY);
}

// Does not ask HasRewardedVideoAd() first; that is left to the caller. No outcome is returned
// either: start, click, reward and close arrive at the rewarded video listener.
void SorvelAppsFlyer::showRewardedVideoAd() const
{
    if (exists_)
        sdk().showRewardedVideoAd(GAME_ENTRY);
}

bool SorvelAppsFlyer::HasInterstitialAd() const
{
    // The answer is needed for the log line, so the flag is tested here and not through
    // announce(), which logs first.
    const bool ready = exists_ && sdk().hasInterstitialAd(GAME_ENTRY);
    LogPrint("HasInterstitialAd:" + boolText(ready));
    return ready;
}

void SorvelAppsFlyer::ShowInterstitialAd() const
{
    if (exists_)
        sdk().showInterstitialAd(GAME_ENTRY);
}

void SorvelAppsFlyer::openBanner() const
{
    if (announce("请求测试Banner广告"))
        sdk().showBannerAd(BannerADPosition::bottomCenter);
}

void SorvelAppsFlyer::closeBanner() const
{
    if (announce("关闭测试Banner广告"))
        sdk().dismissBannerAd();
}

void SorvelAppsFlyer::QXJ_PPHomePage()
{
    if (announce("PpHomePageImpression"))
        AppsFlyerSDKUtils::stuffHomePageImpression();
}

void SorvelAppsFlyer::QXJ_PPRewardPage()
{
    if (announce("PpRewardPageImpression"))
        AppsFlyerSDKUtils::stuffRewardPageImpression();
}

void SorvelAppsFlyer::QXJ_PPRewardPageBtn()
{
    if (announce("PpRewardPageRewardBtnClick"))
        AppsFlyerSDKUtils::stuffRewardPageRewardBtnClick();
}

void SorvelAppsFlyer::QXJ_PPRewardPageSucc()
{
    if (announce("PpRewardPageRewardSuccess"))
        AppsFlyerSDKUtils::stuffRewardPageRewardSuccess();
}

// This method and the next two have no entry in handlers(), so they run by direct call and not by
// an event.
void SorvelAppsFlyer::QXJ_PPRewardPageImpressionFree()
{
    if (announce("PpRewardPageImpressionFree"))
        AppsFlyerSDKUtils::stuffRewardPageImpressionFree();
}

void SorvelAppsFlyer::QXJ_PPRewardBtnClickFree()
{
    if (announce("PpRewardPageRewardBtnClickFree"))
        AppsFlyerSDKUtils::stuffRewardPageRewardBtnClickFree();
}

void SorvelAppsFlyer::QXJ_PPRewardPageRewardSuccessFree()
{
    if (announce("PpRewardPageRewardSuccessFree"))
        AppsFlyerSDKUtils::stuffRewardPageRewardSuccessFree();
}

bool SorvelAppsFlyer::isBillingInitSuccess() const
{
    // False can mean that comInit() has not run or that billing is not ready; a caller cannot tell
    // which.
    return announce("查询是否可以购买") && sdk().isBillingInitSuccess();
}

// The gate is inside isBillingInitSuccess(), which also writes a log line of its own. When billing
// is not ready the purchase is dropped, not queued, so the caller has to ask again later.
void SorvelAppsFlyer::launchBillingFlow(std::string_view productId) const
{
    LogPrint(fmt::format("购买内购/订阅商品{}", productId));
    if (isBillingInitSuccess())
        sdk().launchBillingFlow(productId, "");
    else
        LogPrint("查询是否可以购买false");
}

bool SorvelAppsFlyer::subsIsSubscribed(std::string_view productId) const
{
    return announce(fmt::format("查询某个订阅商品是否在订阅中且在有效期内 {}", productId)) &&
           AppsFlyerBillingUtils::subsIsSubscribed(productId);
}

std::int64_t SorvelAppsFlyer::subsExpireTime(std::string_view productId) const
{
    // Before comInit() the answer is the same -1 that stands for no subscription, so a comparison
    // with the current time reads as expired.
    if (!announce(fmt::format("查询某个已经在订阅中的商品的订阅过期时间{}", productId)))
        return -1;
    return AppsFlyerBillingUtils::subsExpireTime(productId);
}

// Belongs after the goods have been handed over, as its log line says. It takes the order's id, as
// found in SorvelBillingIapUnconsumedItem::orderId, and not the product's.
void SorvelAppsFlyer::consumeBillingIapPurchase(std::string_view orderId) const
{
    if (announce(fmt::format("发货后需要通知服务器收货成功 {}", orderId)))
        sdk().consumeBillingIapPurchase(orderId);
}

void SorvelAppsFlyer::adFlyShowIconAd(std::string_view placementId, int width, int height, int left, int top,
                                      bool isMoveType) const
{
    // The log line holds five of the six arguments; isMoveType is passed on but not logged.
    if (announce(
            fmt::format("IconAD...adFlyShowIconAd {} {} {} {} {}", placementId, width, height, left, top)))
        sdk().adFlyShowIconAd(placementId, width, height, left, top, isMoveType);
}

void SorvelAppsFlyer::adFlyHideIconAd(std::string_view placementId) const
{
    if (announce(fmt::format("IconAD...adFlyHideIconAd {}", placementId)))
        sdk().adFlyHideIconAd(placementId);
}

void SorvelAppsFlyer::okSpinLoadIconAd(std::string_view placementId) const
{
    if (announce(fmt::format("IconAD...okSpinLoadIconAd {}", placementId)))
        sdk().okSpinLoadIconAd(placementId);
}

bool SorvelAppsFlyer::okSpinIsIconReady(std::string_view placementId) const
{
    const bool ready = exists_ && sdk().okSpinIsIconReady(placementId);
    LogPrint(fmt::format("IconAD...okSpinIsIconReady {} {}", placementId, boolText(ready)));
    return ready;
}

// Shows without asking okSpinIsIconReady(), so loading the icon and waiting until it is ready are
// up to the caller.
void SorvelAppsFlyer::okSpinShowIconAd(std::string_view placementId, int width, int height, int left,
                                       int top) const
{
    if (announce(
            fmt::format("IconAD...okSpinShowIconAd {} {} {} {} {}", placementId, width, height, left, top)))
        sdk().okSpinShowIconAd(placementId, width, height, left, top);
}

void SorvelAppsFlyer::okSpinHideIconAd(std::string_view placementId) const
{
    if (announce(fmt::format("IconAD...okSpinHideIconAd {}", placementId)))
        sdk().okSpinHideIconAd(placementId);
}

void SorvelAppsFlyer::AppsFlyerEvent(std::string_view eventName, const Value& properties) const
{
    // The log line is the same for every event; neither the name nor the properties are in it.
    if (announce("AppsFlyerEventsUtils"))
        AppsFlyerEventsUtils::logCommonEvent(eventName, properties);
}

} // namespace tumblor

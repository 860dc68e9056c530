#pragma once

#include "foundation/value.hpp"

#include <cstdint>
#include <string_view>

namespace tumblor {

/// The game's face of the SDK. `INSTANCE` is empty until comInit(), and may be called all the same: it then
/// does nothing and answers false, so `SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPage()` needs no check.
class SorvelAppsFlyer {
public:
    static SorvelAppsFlyer INSTANCE;
    static constexpr std::string_view GAME_ENTRY = "game";

    /// Starts the SDK and listens to it; does nothing the second time.
    static void comInit();

    explicit operator bool() const { return exists_; }

    // Ads
    bool HasRewardedVideoAd() const;
    void showRewardedVideoAd() const;
    bool HasInterstitialAd() const;
    void ShowInterstitialAd() const;
    void openBanner() const;
    void closeBanner() const;

    // Reward-page tracking
    void QXJ_PPHomePage() const;
    void QXJ_PPRewardPage() const;
    void QXJ_PPRewardPageBtn() const;
    void QXJ_PPRewardPageSucc() const;
    void QXJ_PPRewardPageImpressionFree() const;
    void QXJ_PPRewardBtnClickFree() const;
    void QXJ_PPRewardPageRewardSuccessFree() const;

    // Purchases
    bool isBillingInitSuccess() const;
    void launchBillingFlow(std::string_view productId) const;
    bool subsIsSubscribed(std::string_view productId) const;
    /// In milliseconds since 1970, or -1 without a subscription.
    std::int64_t subsExpireTime(std::string_view productId) const;
    void consumeBillingIapPurchase(std::string_view orderId) const;

    // Icon ads
    void adFlyShowIconAd(std::string_view placementId, int width, int height, int left, int top,
                         bool isMoveType) const;
    void adFlyHideIconAd(std::string_view placementId) const;
    void okSpinLoadIconAd(std::string_view placementId) const;
    bool okSpinIsIconReady(std::string_view placementId) const;
    void okSpinShowIconAd(std::string_view placementId, int width, int height, int left, int top) const;
    void okSpinHideIconAd(std::string_view placementId) const;

    // Analytics
    void AppsFlyerEvent(std::string_view eventName, const Value& properties) const;
    void LogPrint(std::string_view s) const;

private:
    class SorvelAppsFlyerClientListener;
    class SorvelAppsFlyerBannerAdListener;
    class SorvelAppsFlyerInterstitialAdListener;
    class SorvelAppsFlyerRewardedVideoAdListener;

    void init();

    /// Logs the line and answers true, if there is a facade to do the work that it announces.
    bool announce(std::string_view line) const;

    bool exists_ = false;
};

} // namespace tumblor

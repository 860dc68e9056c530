#pragma once

#include "platform/sdk/listeners.hpp"
#include "platform/sorvel_apps_flyer.hpp"

namespace tumblor {

// The game's own purchase records. The `IAP_` events carry a std::vector of them.

struct SorvelBillingItemDetails {
    SdkText id;
    SdkText type;
    SdkText price;
    SdkText originalPrice;
};

struct SorvelBillingIapUnconsumedItem {
    SdkText id;
    int count = 0;
    SdkText orderId;
};

struct SorvelBillingSubscriptionItem {
    SdkText id;
    std::int64_t expireTime = 0;
};

/// Posts the remote switch, the invite code and the purchase lists as the game's events.
class SorvelAppsFlyer::SorvelAppsFlyerClientListener : public AppsFlyerClientListener {
public:
    void onStuffTurnChanged(bool isOpen) override;
    void onInviteCode(std::string_view inviteCode) override;
    void onBillingIapItemDetails(const SdkList<BillingItemDetails>& itemDetailsList) override;
    void
    onBillingIapUnconsumedItemUpdated(const SdkList<BillingIapUnconsumedItem>& unconsumedIapItems) override;
    void onBillingSubscribeItemDetails(const SdkList<BillingItemDetails>& itemDetailsList) override;
    void onBillingSubscribeUpdated(const SdkList<BillingSubscriptionItem>& subscriptionItems) override;
};

/// Only logs: the game shows no banner.
class SorvelAppsFlyer::SorvelAppsFlyerBannerAdListener : public AppsFlyerBannerAdListener {
public:
    void onBannerShow(std::string_view gameEntry) override;
    void onBannerClicked(std::string_view gameEntry) override;
    void onBannerClose(std::string_view gameEntry) override;
};

/// Runs the steps of an interstitial.
class SorvelAppsFlyer::SorvelAppsFlyerInterstitialAdListener : public AppsFlyerInterstitialAdListener {
public:
    void onInterstitialAdShow(std::string_view gameEntry) override;
    void onInterstitialAdClicked(std::string_view gameEntry) override;
    void onInterstitialAdClose(std::string_view gameEntry) override;
};

/// Runs the steps of a rewarded video.
class SorvelAppsFlyer::SorvelAppsFlyerRewardedVideoAdListener : public AppsFlyerRewardedVideoAdListener {
public:
    void onRewardedVideoAdPlayStart(std::string_view gameEntry) override;
    void onRewardedVideoAdClosed(std::string_view gameEntry) override;
    void onRewardedVideoAdPlayClicked(std::string_view gameEntry) override;
    void onReward(std::string_view gameEntry) override;
};

} // namespace tumblor

/*
 * Declares the interfaces through which the plugin's messages reach their listeners. The callback
 * manager holds one shared pointer for each interface, and its message handlers call the methods
 * with decoded records, plain texts or numbers. Client, LTV and net-opt listeners can also be told
 * of values that came before they were set; the others hear just what arrives while they are in
 * place.
 */
#pragma once

#include "platform/sdk/records.hpp"

#include <functional>
#include <string_view>

// Who hears from the SDK plugin: one interface per family of messages.
namespace tumblor {

using InitSuccessCallback = std::function<void(const InitSuccessResult&)>;
using InitFailedCallback = std::function<void(const InitFailedResult&)>;

// These methods can run inside setAppsFlyerClientListener, when missed values are replayed, so an
// implementation must be ready before it is set. The handlers do not catch what these methods
// throw.
struct AppsFlyerClientListener {
    virtual ~AppsFlyerClientListener() = default;
    virtual void onStuffTurnChanged(bool isOpen) = 0;
    virtual void onInviteCode(std::string_view inviteCode) = 0;
    // The list itself can be null, and so can its entries; check both before use. This holds for
    // the other SdkList parameters here too.
    virtual void onBillingIapItemDetails(const SdkList<BillingItemDetails>& itemDetailsList) = 0;
    virtual void
    onBillingIapUnconsumedItemUpdated(const SdkList<BillingIapUnconsumedItem>& unconsumedIapItems) = 0;
    virtual void onBillingSubscribeItemDetails(const SdkList<BillingItemDetails>& itemDetailsList) = 0;
    virtual void onBillingSubscribeUpdated(const SdkList<BillingSubscriptionItem>& subscriptionItems) = 0;
};

// gameEntry is the message's text exactly as it came, here and in the other two ad families that
// take it.
struct AppsFlyerBannerAdListener {
    virtual ~AppsFlyerBannerAdListener() = default;
    virtual void onBannerShow(std::string_view gameEntry) = 0;
    virtual void onBannerClicked(std::string_view gameEntry) = 0;
    virtual void onBannerClose(std::string_view gameEntry) = 0;
};

struct AppsFlyerInterstitialAdListener {
    virtual ~AppsFlyerInterstitialAdListener() = default;
    virtual void onInterstitialAdShow(std::string_view gameEntry) = 0;
    virtual void onInterstitialAdClicked(std::string_view gameEntry) = 0;
    virtual void onInterstitialAdClose(std::string_view gameEntry) = 0;
};

struct AppsFlyerRewardedVideoAdListener {
    virtual ~AppsFlyerRewardedVideoAdListener() = default;
    virtual void onRewardedVideoAdPlayStart(std::string_view gameEntry) = 0;
    // Closing and reward arrive as separate messages, so this call alone does not tell whether a
    // reward was given.
    virtual void onRewardedVideoAdClosed(std::string_view gameEntry) = 0;
    virtual void onRewardedVideoAdPlayClicked(std::string_view gameEntry) = 0;
    virtual void onReward(std::string_view gameEntry) = 0;
};

// A std::exception thrown by one of these methods is swallowed without a log line, so an
// implementation has to report its own failures.
struct AppsFlyerPMaxListener {
    virtual ~AppsFlyerPMaxListener() = default;
    virtual void onCreateStatus(const PMaxCreateStatus& pMaxCreateStatus) = 0;
    virtual void onPMaxPush(const PMaxHistoryItem& history) = 0;
    virtual void onPMaxHistory(const SdkList<PMaxHistoryItem>& historyList) = 0;
};

struct AppsFlyerRevenueListener {
    virtual ~AppsFlyerRevenueListener() = default;
    virtual void onAdRevenue(const AppsFlyerAd& appsFlyerAd) = 0;
};

struct AppsFlyerLtvListener {
    virtual ~AppsFlyerLtvListener() = default;
    // Gets the raw JSON, which the listener has to parse itself.
    virtual void onLtv(std::string_view jsonData) = 0;
};

// One message serves all four methods; the ad's action picks the one to call through
// kIconAdActions.
struct AppsFlyerPlovintIconAdListener {
    virtual ~AppsFlyerPlovintIconAdListener() = default;
    virtual void onIconAdImpression(const AppsFlyerPlovintAd& appsFlyerPlovintAd) = 0;
    virtual void onIconAdClick(const AppsFlyerPlovintAd& appsFlyerPlovintAd) = 0;
    virtual void onIconAdRewarded(const AppsFlyerPlovintAd& appsFlyerPlovintAd) = 0;
    virtual void onIconAdRewardedClick(const AppsFlyerPlovintAd& appsFlyerPlovintAd) = 0;
};

/// What can happen to an icon ad, in the order in which it does, and the method that hears of it.
struct IconAdAction {
    std::string_view name;
    void (AppsFlyerPlovintIconAdListener::*method)(const AppsFlyerPlovintAd&);
};

// A new action needs a method in the interface and a row here; the handler loops over the table
// and can stay as it is.
constexpr IconAdAction kIconAdActions[] = {
    {"impression", &AppsFlyerPlovintIconAdListener::onIconAdImpression},
    {"click", &AppsFlyerPlovintIconAdListener::onIconAdClick},
    {"rewarded", &AppsFlyerPlovintIconAdListener::onIconAdRewarded},
    {"rewardedClick", &AppsFlyerPlovintIconAdListener::onIconAdRewardedClick},
};

struct GSpaceOrderListener {
    virtual ~GSpaceOrderListener() = default;
    virtual void onGetGSpaceOrder(const SdkList<GSpaceOrder>& orders) = 0;
};

// Both methods take the same record type but serve different messages, onOfferWallAd and
// onCurrencyBalance.
struct AppsFlyerOfferWallAdListener {
    virtual ~AppsFlyerOfferWallAdListener() = default;
    virtual void onRewardedOfferWallAd(const AppsFlyerOfferWallAd& appsFlyerOfferWallAd) = 0;
    virtual void onCurrencyBalance(const AppsFlyerOfferWallAd& appsFlyerOfferWallAd) = 0;
};

struct AppsFlyerNetOptListener {
    virtual ~AppsFlyerNetOptListener() = default;
    // The initial -1 in clientData is not replayed, because its pending flag starts out false.
    virtual void netOptStatus(int status) = 0;
};

} // namespace tumblor

#pragma once

#include "foundation/events/event_id.hpp"
#include "foundation/events/listener.hpp"
#include "foundation/value.hpp"

#include <cstdint>
#include <string_view>

namespace tumblor {

/// The game's face of the SDK. `INSTANCE` is empty until comInit(), and may be called all the same: it then
/// does nothing and answers false, so `SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPage()` needs no check.
class SorvelAppsFlyer : public Listener {
public:
    static SorvelAppsFlyer INSTANCE;
    static constexpr std::string_view GAME_ENTRY = "game";

    /// The events that it hears, each with the handler of the same name.
    static constexpr std::string_view kRewardPageEvents[] = {
        EventID::QXJ_PPHomePage, EventID::QXJ_PPRewardPage, EventID::QXJ_PPRewardPageBtn,
        EventID::QXJ_PPRewardPageSucc};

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
    void QXJ_PPHomePage();
    void QXJ_PPRewardPage();
    void QXJ_PPRewardPageBtn();
    void QXJ_PPRewardPageSucc();
    void QXJ_PPRewardPageImpressionFree();
    void QXJ_PPRewardBtnClickFree();
    void QXJ_PPRewardPageRewardSuccessFree();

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

    Handlers handlers() const override;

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

/*
 * Defines the one interface for ads, events, billing, device facts and cash-out orders, with the
 * platform behind it left to subclasses. Requests go down through virtual methods, and events come
 * back through listeners. The listener setters hand over to static members of the callback
 * manager, so a listener belongs to the program and not to the object it was set on. Set a
 * listener before the request it serves, since an implementation may call it before the request
 * returns, as the editor's ads do.
 */
#pragma once

#include "foundation/value.hpp"
#include "platform/sdk/callback_manager.hpp"

namespace tumblor {

/// Everything that can be asked of the SDK.
class AppsFlyerBase {
public:
    using TextView = std::string_view;
    using Numbers = std::vector<int>;

    // Handed to the plugin at init and sent as the library's version by logVersion, so one change
    // covers both.
    static constexpr std::string_view PLUGIN_SDK_VERSION = "1.0.37";

    virtual ~AppsFlyerBase() = default;

    /// Makes the scene object that the plugin's messages are addressed to.
    static void initCallbackManager();

    /// Reports the versions of this library and of the engine.
    void logVersion();

    // Not virtual, so calls through this base cannot be redirected by a subclass. This listener is
    // assigned to its slot directly; the next one uses the manager's setter.
    void setAppsFlyerRevenueListener(const Shared<AppsFlyerRevenueListener>& listener);
    void setAppsFlyerLtvListener(const Shared<AppsFlyerLtvListener>& listener);

    // clang-format off
    // Start-up
    virtual void init(const InitSuccessCallback& success, const InitFailedCallback& failed) = 0;
    // Left to the implementations because they store it differently: Android through the manager's
    // setter, the editor straight into the slot.
    virtual void setClientListener(const Shared<AppsFlyerClientListener>& listener) = 0;
    // Manager is an alias declared at the end of the class; that works because member bodies are
    // compiled as if the class were complete.
    virtual void setPMaxListener(const Shared<AppsFlyerPMaxListener>& listener) { Manager::appsFlyerPMaxListener = listener; }

    // Banners, interstitials and videos
    virtual void setBannerAdListener(const Shared<AppsFlyerBannerAdListener>& listener) { Manager::AppsFlyerBannerAdListener = listener; }
    virtual void showBannerAd(BannerADPosition position) = 0;
    virtual void dismissBannerAd() = 0;
    // The slot has the same name as its type, so the Manager prefix is what picks the variable
    // rather than the class.
    virtual void setInterstitialAdListener(const Shared<AppsFlyerInterstitialAdListener>& listener)
        { Manager::AppsFlyerInterstitialAdListener = listener; }
    virtual bool hasInterstitialAd(TextView gameEntry) = 0;
    virtual void showInterstitialAd(TextView gameEntry) = 0;
    virtual void setRewardedVideoAdListener(const Shared<AppsFlyerRewardedVideoAdListener>& listener)
        { Manager::AppsFlyerRewardedVideoAdListener = listener; }
    virtual bool hasRewardedVideoAd(TextView gameEntry) = 0;
    virtual void showRewardedVideoAd(TextView gameEntry) = 0;

    // Events
    virtual void logEvent(TextView name, bool important) = 0;
    virtual void logEventStatus(TextView name, TextView value, bool important) = 0;
    virtual void logEventNormal(TextView name, const Value& data, bool important) = 0;
    // An implementation may ignore the title, as the Android one does, so whatever matters has to
    // be in msg.
    virtual void reportError(TextView msg, TextView title) = 0;
    virtual void onEventK(TextView eventName) = 0;
    virtual void onEventKV(TextView eventName, TextView value) = 0;
    virtual void onEventKMap(TextView eventName, const TextMap& data) = 0;
    virtual void onEventKMapValue(TextView eventName, const TextMap& data, int value) = 0;

    // Billing
    virtual bool isBillingInitSuccess() = 0;
    virtual void launchBillingFlow(TextView productId, TextView customId) = 0;
    virtual void consumeBillingIapPurchase(TextView orderId) = 0;

    // The device
    virtual SdkText countryLanguageCode() = 0;
    virtual SdkText countryCode() = 0;
    virtual std::int64_t serverTimeMillis() = 0;
    virtual bool isNetworkAvailable() = 0;
    virtual void showMediationDebugger() = 0;
    virtual SdkText ipCountryCode() = 0;
    virtual void vibrateOneShot(int milliseconds, int amplitude) = 0;
    virtual void vibrateWaveform(const Numbers& pattern, int repeat) = 0;
    virtual void vibrateCancel() = 0;

    // Cash-out orders
    virtual void pMaxGetConfig(const Numbers& configIs) = 0;
    virtual void pMaxCreate(int configId, TextView account, TextView name) = 0;
    virtual void pMaxCommonCreate(int configId, const TextMap& formDic) = 0;
    virtual void awsCreate(int configId, TextView email) = 0;
    // Takes JSON that the caller has already built, as updateOrderState does; pMaxCommonCreate
    // takes a map and leaves the encoding to the implementation.
    virtual void orderHistory(TextView conditionJson) = 0;
    virtual void updateOrderState(TextView statusListJson) = 0;

    // Icon ads, offer walls and remote configuration
    virtual void openAppInPlay(TextView pg) = 0;
    virtual bool getEnableFunc(TextView func) = 0;
    // Size comes before position, and left before top, in all the icon ad calls. All four are
    // ints, so the compiler cannot spot a swap.
    virtual void adFlyShowIconAd(TextView placementId, int width, int height, int left, int top, bool isMoveType) = 0;
    virtual void adFlyHideIconAd(TextView placementId) = 0;
    virtual void cashCatShowIconAd(TextView placementId, int width, int height, int left, int top) = 0;
    virtual void cashCatHideIconAd(TextView placementId) = 0;
    virtual void openOfferWall(TextView network, bool loading) = 0;
    virtual void okSpinLoadIconAd(TextView placementId) = 0;
    virtual bool okSpinIsIconReady(TextView placementId) = 0;
    virtual void okSpinShowIconAd(TextView placementId, int width, int height, int left, int top) = 0;
    virtual void okSpinHideIconAd(TextView placementId) = 0;
    virtual bool okSpinIsInteractiveReady(TextView placementId) = 0;
    virtual void okSpinOpenInteractive(TextView placementId) = 0;
    // The default travels with the key, so an implementation without remote values can simply
    // return it, as the editor does.
    virtual bool getBooleanValue(TextView key, bool defaultValue) = 0;
    virtual float getNumberValue(TextView key, float defaultValue) = 0;
    virtual SdkText getStringValue(TextView key, const SdkText& defaultValue) = 0;
    virtual void flatAdsShowIconAd(TextView placementId, int width, int height, int left, int top) = 0;
    virtual void flatAdsHideIconAd(TextView placementId) = 0;
    // The editor's plovintShowIconAd reads this slot when it is called, so a listener set
    // afterwards misses those events.
    virtual void setPlovintIconAdListener(const Shared<AppsFlyerPlovintIconAdListener>& listener)
        { Manager::AppsFlyerPlovintIconAdListener = listener; }
    virtual void plovintShowIconAd(TextView placementId, int width, int height, int left, int top) = 0;
    virtual void plovintHideIconAd(TextView placementId) = 0;
    virtual void plovintOpenInteractive(TextView placementId) = 0;
    virtual void plovintHideInteractive(TextView placementId) = 0;

    // Extras
    virtual void rewardedAdBtnExposure(TextView gameEntry) = 0;
    virtual void preLoadRewardedAd(TextView gameEntry) = 0;
    virtual bool showRewardedAdImmediate(TextView gameEntry) = 0;
    virtual bool checkAppInstalled(TextView pg) = 0;
    virtual void openWebPage(TextView url) = 0;
    virtual SdkText getRdType() = 0;
    virtual void consumeGSpaceOrder(TextView orderId) = 0;
    virtual void setGSpaceOrderListener(const Shared<GSpaceOrderListener>& listener) { Manager::appsFlyerGSpaceOrderListener = listener; }
    virtual void setOfferWallAdListener(const Shared<AppsFlyerOfferWallAdListener>& listener)
        { Manager::appsFlyerOfferWallAdListener = listener; }
    // Uses the manager's setter where the two setters above assign their slots, so keep that route
    // when changing this.
    virtual void setNetOptListener(const Shared<AppsFlyerNetOptListener>& listener) { Manager::setNetOptListener(listener); }
    virtual SdkText getIDFA() = 0;
    virtual SdkText getDeviceID() = 0;
    virtual SdkText getUID() = 0;
    virtual void queryCurrencyBalance(TextView network) = 0;
    virtual void mediationLoadIconAd(TextView placementId) = 0;
    virtual void mediationShowIconAd(TextView placementId, int width, int height, int left, int top) = 0;
    virtual void mediationHideIconAd(TextView placementId) = 0;
    virtual bool netOptIsSuccessUsed() = 0;
    virtual void netOpt(int ctrl) = 0;
    // May be answered from a cache: the Android version asks Java no more once it has an accepted
    // text.
    virtual SdkText getAttribution() = 0;
    // clang-format on

protected:
    using Manager = AppsFlyerCallbackManager;
};

} // namespace tumblor

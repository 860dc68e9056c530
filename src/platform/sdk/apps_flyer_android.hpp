/*
 * Carries SDK operations to the native plugin by naming a Java method and passing plain arguments;
 * structured ones are first turned into JSON text. The calls go through the shared bridge
 * instance, which opens the plugin class anew for each of them, so this class has no state of its
 * own. Listeners and init delegates are kept in the callback manager, whose static slots all
 * instances share. init stores its delegates there first, then starts the plugin and reports the
 * versions.
 */
#pragma once

#include "platform/sdk/api_game2android.hpp"
#include "platform/sdk/apps_flyer_base.hpp"
#include "platform/sdk/argument_json.hpp"

namespace tumblor {

/// The SDK's operations as calls of the native plugin. A call that fails throws.
class AppsFlyerAndroid : public AppsFlyerBase {
    // Result cannot be deduced, so a query has to name it, for example bool; left out, it is void
    // and the caller gets nothing back. The method name is plain text that C++ cannot check, so a
    // misspelled one shows up only when the call runs.
    template <class Result = void, class... Arguments>
    static Result call(std::string_view method, const Arguments&... arguments)
    {
        return AppsFlyerApiGame2Android::instance.call<Result>(method, arguments...);
    }

public:
    static constexpr std::string_view ANDROID_CLASS_NAME = kSdkPluginClass;

    /// Makes a java.util.HashMap of the texts.
    static std::unique_ptr<engine::java::Handle> createJavaMapFromDictainary(const TextMap& parameters);

    // clang-format off
    void init(const InitSuccessCallback& success, const InitFailedCallback& failed) override;
    // No Java call is made here. The listener goes through the manager's setter, whereas the
    // editor version writes the slot directly.
    void setClientListener(const Shared<AppsFlyerClientListener>& listener) override { Manager::setAppsFlyerClientListener(listener); }

    // The enum crosses as its int value, so renumbering BannerADPosition changes what the plugin
    // receives.
    void showBannerAd(BannerADPosition position) override { call("showBannerAd", static_cast<int>(position)); }
    void dismissBannerAd() override { call("dismissBannerAd"); }
    // Asks the plugin each time and keeps no answer. showInterstitialAd does not repeat the
    // question, so asking first is up to the caller.
    bool hasInterstitialAd(TextView gameEntry) override { return call<bool>("hasInterstitialAd", gameEntry); }
    void showInterstitialAd(TextView gameEntry) override { call("showInterstitialAd", gameEntry); }
    bool hasRewardedVideoAd(TextView gameEntry) override { return call<bool>("hasRewardedVideoAd", gameEntry); }
    void showRewardedVideoAd(TextView gameEntry) override { call("showRewardedVideoAd", gameEntry); }

    void logEvent(TextView name, bool important) override { call("logEvent", name, important); }
    void logEventStatus(TextView name, TextView value, bool important) override { call("logEventStatus", name, value, important); }
    // The structured data is flattened to one JSON text, so the Java method gets three arguments:
    // name, JSON and flag.
    void logEventNormal(TextView name, const Value& data, bool important) override
        { call("logEventNormal", name, valueJson(data), important); }
    // Only the message reaches Java; the title is dropped.
    void reportError(TextView msg, TextView) override { call("reportError", msg); }
    void onEventK(TextView eventName) override { call("onEvent", eventName); }
    // Uses the same Java name as onEventK, so the two forms of onEvent differ only in their
    // argument count.
    void onEventKV(TextView eventName, TextView value) override { call("onEvent", eventName, value); }
    void onEventKMap(TextView eventName, const TextMap& data) override { call("onEventMap", eventName, plainJson(data)); }
    void onEventKMapValue(TextView eventName, const TextMap& data, int value) override
        { call("onEventValue", eventName, plainJson(data), value); }

    bool isBillingInitSuccess() override { return call<bool>("isBillingInitSuccess"); }
    void launchBillingFlow(TextView productId, TextView customId) override { call("launchBillingFlow", productId, customId); }
    void consumeBillingIapPurchase(TextView orderId) override { call("consumeBillingIapPurchase", orderId); }

    SdkText countryLanguageCode() override { return call<SdkText>("countryLanguageCode"); }
    SdkText countryCode() override { return call<SdkText>("countryCode"); }
    std::int64_t serverTimeMillis() override;
    bool isNetworkAvailable() override { return call<bool>("isNetworkAvailable"); }
    void showMediationDebugger() override { call("showMediationDebugger"); }
    SdkText ipCountryCode() override { return call<SdkText>("ipCountryCode"); }
    void vibrateOneShot(int milliseconds, int amplitude) override { call("vibrateOneShot", milliseconds, amplitude); }
    // The list crosses as JSON text, while repeat stays a separate int. An empty list is still
    // sent, unlike in pMaxGetConfig.
    void vibrateWaveform(const Numbers& pattern, int repeat) override { call("vibrateWaveform", numbersJson("pattern", pattern), repeat); }
    void vibrateCancel() override { call("vibrateCancel"); }

    // An empty list makes no Java call at all, so no answer to it can be expected.
    void pMaxGetConfig(const Numbers& configIs) override
        { if (!configIs.empty()) call("pMaxGetConfig", numbersJson("conf_ids", configIs)); }
    void pMaxCreate(int configId, TextView account, TextView name) override { call("pMaxCreate", configId, account, name); }
    // This map goes through valueJson, while the event maps above use plainJson. Check what the
    // plugin parses before swapping one for the other.
    void pMaxCommonCreate(int configId, const TextMap& formDic) override { call("pMaxCommonCreate", configId, valueJson(formDic)); }
    // The Java method is named stuffCreate, not awsCreate; renaming the C++ side must leave that
    // text as it is.
    void awsCreate(int configId, TextView email) override { call("stuffCreate", configId, email); }
    // The caller supplies finished JSON, which is passed on unparsed, so malformed text is not
    // caught on this side.
    void orderHistory(TextView conditionJson) override { call("orderHistory", conditionJson); }
    void updateOrderState(TextView statusListJson) override { call("updateOrderState", statusListJson); }

    void openAppInPlay(TextView pg) override { call("openAppInPlay", pg); }
    bool getEnableFunc(TextView func) override { return call<bool>("getEnableFunc", func); }
    // The four ints go by position in the order width, height, left, top. Java receives bare
    // numbers, so a swap would go unnoticed here. The other icon ads keep the same order.
    void adFlyShowIconAd(TextView placementId, int width, int height, int left, int top, bool isMoveType) override
        { call("adFlyShowIconAd", placementId, width, height, left, top, isMoveType); }
    void adFlyHideIconAd(TextView placementId) override { call("adFlyHideIconAd", placementId); }
    void cashCatShowIconAd(TextView placementId, int width, int height, int left, int top) override
        { call("cashCatShowIconAd", placementId, width, height, left, top); }
    void cashCatHideIconAd(TextView placementId) override { call("cashCatHideIconAd", placementId); }
    void openOfferWall(TextView network, bool loading) override { call("openOfferWall", network, loading); }
    void okSpinLoadIconAd(TextView placementId) override { call("okSpinLoadIconAd", placementId); }
    // Only a query: okSpinShowIconAd calls neither this nor okSpinLoadIconAd, so loading, asking
    // and showing are three separate steps for the caller.
    bool okSpinIsIconReady(TextView placementId) override { return call<bool>("okSpinIsIconReady", placementId); }
    void okSpinShowIconAd(TextView placementId, int width, int height, int left, int top) override
        { call("okSpinShowIconAd", placementId, width, height, left, top); }
    void okSpinHideIconAd(TextView placementId) override { call("okSpinHideIconAd", placementId); }
    bool okSpinIsInteractiveReady(TextView placementId) override { return call<bool>("okSpinIsInteractiveReady", placementId); }
    void okSpinOpenInteractive(TextView placementId) override { call("okSpinOpenInteractive", placementId); }
    // The default crosses to Java as well, and the plugin chooses what to return. There is no
    // fallback in C++, so a failing call throws instead of giving the default.
    bool getBooleanValue(TextView key, bool defaultValue) override { return call<bool>("getBooleanValue", key, defaultValue); }
    float getNumberValue(TextView key, float defaultValue) override { return call<float>("getNumberValue", key, defaultValue); }
    SdkText getStringValue(TextView key, const SdkText& defaultValue) override
        { return call<SdkText>("getStringValue", key, defaultValue); }
    void flatAdsShowIconAd(TextView placementId, int width, int height, int left, int top) override
        { call("flatAdsShowIconAd", placementId, width, height, left, top); }
    void flatAdsHideIconAd(TextView placementId) override { call("flatAdsHideIconAd", placementId); }
    void plovintShowIconAd(TextView placementId, int width, int height, int left, int top) override
        { call("plovintShowIconAd", placementId, width, height, left, top); }
    void plovintHideIconAd(TextView placementId) override { call("plovintHideIconAd", placementId); }
    void plovintOpenInteractive(TextView placementId) override { call("plovintOpenInteractive", placementId); }
    void plovintHideInteractive(TextView placementId) override { call("plovintHideInteractive", placementId); }

    void rewardedAdBtnExposure(TextView gameEntry) override { call("rewardedAdBtnExposure", gameEntry); }
    void preLoadRewardedAd(TextView gameEntry) override { call("preLoadRewardedAd", gameEntry); }
    bool showRewardedAdImmediate(TextView gameEntry) override { return call<bool>("showRewardedAdImmediate", gameEntry); }
    bool checkAppInstalled(TextView pg) override { return call<bool>("checkAppInstalled", pg); }
    void openWebPage(TextView url) override { call("openWebPage", url); }
    SdkText getRdType() override { return call<SdkText>("getRdType"); }
    void consumeGSpaceOrder(TextView orderId) override { call("consumeGSpaceOrder", orderId); }
    SdkText getIDFA() override { return call<SdkText>("getIDFA"); }
    SdkText getDeviceID() override { return call<SdkText>("getDeviceID"); }
    SdkText getUID() override { return call<SdkText>("getUID"); }
    void queryCurrencyBalance(TextView network) override { call("queryCurrencyBalance", network); }
    void mediationLoadIconAd(TextView placementId) override { call("mediationLoadIconAd", placementId); }
    void mediationShowIconAd(TextView placementId, int width, int height, int left, int top) override
        { call("mediationShowIconAd", placementId, width, height, left, top); }
    void mediationHideIconAd(TextView placementId) override { call("mediationHideIconAd", placementId); }
    bool netOptIsSuccessUsed() override { return call<bool>("netOptIsSuccessUsed"); }
    void netOpt(int ctrl) override { call("netOpt", ctrl); }
    // Goes to the bridge's own method instead of call, because that method caches the answer; a
    // direct Java call here would bypass the cache.
    SdkText getAttribution() override { return AppsFlyerApiGame2Android::instance.getAttribution(); }
    // clang-format on
};

} // namespace tumblor

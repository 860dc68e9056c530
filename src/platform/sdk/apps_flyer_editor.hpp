/*
 * Answers SDK requests without a plugin, so game code can run where there is none. Queries return
 * constants, the caller's default or the local clock. Many requests do nothing or write a log
 * line, while banners, interstitials, rewarded videos and plovint icon ads also call the listeners
 * in the manager's static slots. No request is remembered, so a query's answer does not depend on
 * earlier calls. The receiver object is needed only for timers, and StartTimer makes it on first
 * use.
 */
#pragma once

#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "platform/sdk/apps_flyer_base.hpp"
#include "platform/sdk/argument_json.hpp"
#include "platform/sdk/callback_base.hpp"

#include <fmt/core.h>

namespace tumblor {

/// The receiver that goes with AppsFlyerEditor: it hears no messages, and only hosts the timers.
class AppsFlyerCallbackEditor : public AppsFlyerCallbackBase {
public:
    // Does not check for an existing receiver; StartTimer does that before calling.
    static AppsFlyerCallbackEditor& getCallbackComponent();
};

/// The SDK's operations with no plugin behind them: fixed answers, log lines, and the callbacks that real ads
/// would cause.
class AppsFlyerEditor : public AppsFlyerBase {
    // fmt checks the format against the argument types at compile time, so the format must be a
    // constant and variable text belongs in the arguments.
    template <class... Arguments>
    static void say(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        engine::log::info(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

public:
    /// Runs the action after `time` seconds, on the receiver, which it makes if there is none.
    static void StartTimer(float time, std::function<void()> action);

    // clang-format off
    void init(const InitSuccessCallback& success, const InitFailedCallback& failed) override;
    // Assigns the slot that init's timers read, so it may be set after init as long as that
    // happens before they fire.
    void setClientListener(const Shared<AppsFlyerClientListener>& listener) override { Manager::AppsFlyerClientListener = listener; }

    void showBannerAd(BannerADPosition position) override;
    void dismissBannerAd() override;
    // An ad is available for any entry at any time, so a caller's branch for a missing ad is not
    // reached with this class.
    bool hasInterstitialAd(TextView) override { return true; }
    void showInterstitialAd(TextView gameEntry) override;
    bool hasRewardedVideoAd(TextView) override { return true; }
    void showRewardedVideoAd(TextView gameEntry) override;

    // The importance flag is left out of the log line, here and in the next two methods.
    void logEvent(TextView name, bool) override { say("LogEvent name {}", name); }
    void logEventStatus(TextView name, TextView value, bool) override { say("LogEventStatus name: {} value: {}", name, value); }
    void logEventNormal(TextView name, const Value& data, bool) override
        { say("LogEventNormal name: {} value: {}", name, valueJson(data)); }
    void reportError(TextView msg, TextView title) override { say("ReportError msg: {} title: {}", msg, title); }
    void onEventK(TextView eventName) override { say("OnEventK name {}", eventName); }
    void onEventKV(TextView eventName, TextView value) override { say("OnEventKV name: {} value: {}", eventName, value); }
    // Encodes the map with the same plainJson as the Android version, so the log shows the text
    // the plugin would get.
    void onEventKMap(TextView eventName, const TextMap& data) override { say("OnEventKMap name: {} data: {}", eventName, plainJson(data)); }
    void onEventKMapValue(TextView eventName, const TextMap& data, int value) override
        { say("OnEventValue name: {} data: {} value {}", eventName, plainJson(data), value); }

    // Billing counts as ready, yet launchBillingFlow below only logs, so no purchase result
    // follows it.
    bool isBillingInitSuccess() override { say("IsBillingInitSuccess: True"); return true; }
    void launchBillingFlow(TextView productId, TextView customId) override
        { say("LaunchBillingFlow productId {}customId: {}", productId, customId); }
    void consumeBillingIapPurchase(TextView orderId) override { say("ConsumeBillingIapPurchase orderId {}", orderId); }

    SdkText countryLanguageCode() override { say("countryLanguageCode"); return ""; }
    SdkText countryCode() override { say("countryCode"); return ""; }
    // The local clock in Unix milliseconds stands in for server time, so no network is needed.
    std::int64_t serverTimeMillis() override { return engine::clock::unixMillis(); }
    bool isNetworkAvailable() override { return true; }
    void showMediationDebugger() override {}
    SdkText ipCountryCode() override { say("ipCountryCode"); return ""; }
    void vibrateOneShot(int, int) override {}
    void vibrateWaveform(const Numbers&, int) override {}
    void vibrateCancel() override {}

    // The cash-out requests do nothing: no log line and no listener call. Code that waits for
    // their answers gets none from this class.
    void pMaxGetConfig(const Numbers&) override {}
    void pMaxCreate(int, TextView, TextView) override {}
    void pMaxCommonCreate(int, const TextMap&) override {}
    void awsCreate(int, TextView) override {}
    void orderHistory(TextView) override {}
    void updateOrderState(TextView) override {}

    void openAppInPlay(TextView) override {}
    // False for any name, so features behind these switches stay off here.
    bool getEnableFunc(TextView) override { return false; }
    void adFlyShowIconAd(TextView, int, int, int, int, bool) override {}
    void adFlyHideIconAd(TextView) override {}
    void cashCatShowIconAd(TextView, int, int, int, int) override {}
    void cashCatHideIconAd(TextView) override {}
    void openOfferWall(TextView, bool) override {}
    void okSpinLoadIconAd(TextView) override {}
    // Stays false even after okSpinLoadIconAd, which does nothing, so a loop that polls for
    // readiness would not end.
    bool okSpinIsIconReady(TextView) override { return false; }
    void okSpinShowIconAd(TextView, int, int, int, int) override {}
    void okSpinHideIconAd(TextView) override {}
    bool okSpinIsInteractiveReady(TextView) override { return false; }
    void okSpinOpenInteractive(TextView) override {}
    // The default comes back whatever the key, so a misspelled key goes unnoticed here:
    // getNumberValue with a default of 2.5 gives 2.5.
    bool getBooleanValue(TextView, bool defaultValue) override { return defaultValue; }
    float getNumberValue(TextView, float defaultValue) override { return defaultValue; }
    SdkText getStringValue(TextView, const SdkText& defaultValue) override { return defaultValue; }
    void flatAdsShowIconAd(TextView, int, int, int, int) override {}
    void flatAdsHideIconAd(TextView) override {}
    // The only icon ad here that calls a listener; size and position are ignored.
    void plovintShowIconAd(TextView placementId, int width, int height, int left, int top) override;
    void plovintHideIconAd(TextView) override { say("plovintHideIconAd"); }
    void plovintOpenInteractive(TextView) override { say("plovintOpenInteractiveAd"); }
    void plovintHideInteractive(TextView) override { say("plovintHideInteractiveAd"); }

    void rewardedAdBtnExposure(TextView) override { say("rewardedAdBtnExposure"); }
    void preLoadRewardedAd(TextView) override { say("preLoadRewardedAd"); }
    // Reports success without calling a listener, so no onReward follows; showRewardedVideoAd is
    // the one that plays the whole sequence.
    bool showRewardedAdImmediate(TextView) override { say("showRewardedAdImmediate"); return true; }
    bool checkAppInstalled(TextView) override { return false; }
    void openWebPage(TextView) override {}
    SdkText getRdType() override { return ""; }
    void consumeGSpaceOrder(TextView) override {}
    SdkText getIDFA() override { say("getIDFA"); return ""; }
    SdkText getDeviceID() override { say("getDeviceID"); return ""; }
    SdkText getUID() override { say("getUID"); return ""; }
    void queryCurrencyBalance(TextView) override {}
    void mediationLoadIconAd(TextView) override {}
    void mediationShowIconAd(TextView, int, int, int, int) override { say("mediationShowIconAd"); }
    void mediationHideIconAd(TextView) override { say("mediationHideIconAd"); }
    // Stays false even after netOpt, which only logs its argument.
    bool netOptIsSuccessUsed() override { say("netOptIsSuccessUsed"); return false; }
    void netOpt(int ctrl) override { say("netOpt{}", ctrl); }
    // Logs and answers on each call; the cache of the Android bridge is not involved.
    SdkText getAttribution() override { say("getAttribution"); return ""; }
    // clang-format on
};

} // namespace tumblor

package com.appsflyer.plugin;

import static testing.Calls.*;

/** Declares what the game expects of the SDK plugin, so that a wrong name or signature fails. */
public class AppsFlyerPlugin {
    private static native void sendMessage(String object, String method, String text);

    /** Answers from a thread of its own, as a plugin would. */
    public static void init(String version) throws InterruptedException {
        record(version);
        Thread thread = new Thread(() -> sendMessage("AppsFlyerCallbackManager", "onPluginInitFailed", "no \ud83d\udcf6"));
        thread.start();
        thread.join();
    }

    public static void showBannerAd(int a) { record(a); }
    public static void dismissBannerAd() { record(); }
    public static boolean hasInterstitialAd(String a) { return flag(a); }
    public static void showInterstitialAd(String a) { record(a); }
    public static boolean hasRewardedVideoAd(String a) { return flag(a); }
    public static void showRewardedVideoAd(String a) { record(a); }
    public static void logEvent(String a, boolean b) { record(a, b); }
    public static void logEventStatus(String a, String b, boolean c) { record(a, b, c); }
    public static void logEventNormal(String a, String b, boolean c) { record(a, b, c); }
    public static void reportError(String a) { record(a); }
    public static void onEvent(String a) { record(a); }
    public static void onEvent(String a, String b) { record(a, b); }
    public static void onEventMap(String a, String b) { record(a, b); }
    public static void onEventValue(String a, String b, int c) { record(a, b, c); }
    public static boolean isBillingInitSuccess() { return flag(); }
    public static void launchBillingFlow(String a, String b) { record(a, b); }
    public static void consumeBillingIapPurchase(String a) { record(a); }
    public static String countryLanguageCode() { return text(); }
    public static String countryCode() { return text(); }
    public static float serverTimeMillis() { return number(); }
    public static boolean isNetworkAvailable() { return flag(); }
    public static void showMediationDebugger() { record(); }
    public static String ipCountryCode() { return text(); }
    public static void vibrateOneShot(int a, int b) { record(a, b); }
    public static void vibrateWaveform(String a, int b) { record(a, b); }
    public static void vibrateCancel() { record(); }
    public static void pMaxGetConfig(String a) { record(a); }
    public static void pMaxCreate(int a, String b, String c) { record(a, b, c); }
    public static void pMaxCommonCreate(int a, String b) { record(a, b); }
    public static void stuffCreate(int a, String b) { record(a, b); }
    public static void orderHistory(String a) { record(a); }
    public static void updateOrderState(String a) { record(a); }
    public static void openAppInPlay(String a) { record(a); }
    public static boolean getEnableFunc(String a) { return flag(a); }
    public static void adFlyShowIconAd(String a, int b, int c, int d, int e, boolean f) { record(a, b, c, d, e, f); }
    public static void adFlyHideIconAd(String a) { record(a); }
    public static void cashCatShowIconAd(String a, int b, int c, int d, int e) { record(a, b, c, d, e); }
    public static void cashCatHideIconAd(String a) { record(a); }
    public static void openOfferWall(String a, boolean b) { record(a, b); }
    public static void okSpinLoadIconAd(String a) { record(a); }
    public static boolean okSpinIsIconReady(String a) { return flag(a); }
    public static void okSpinShowIconAd(String a, int b, int c, int d, int e) { record(a, b, c, d, e); }
    public static void okSpinHideIconAd(String a) { record(a); }
    public static boolean okSpinIsInteractiveReady(String a) { return flag(a); }
    public static void okSpinOpenInteractive(String a) { record(a); }
    public static boolean getBooleanValue(String a, boolean b) { return flag(a, b); }
    public static float getNumberValue(String a, float b) { return number(a, b); }
    public static String getStringValue(String a, String b) { return text(a, b); }
    public static void flatAdsShowIconAd(String a, int b, int c, int d, int e) { record(a, b, c, d, e); }
    public static void flatAdsHideIconAd(String a) { record(a); }
    public static void plovintShowIconAd(String a, int b, int c, int d, int e) { record(a, b, c, d, e); }
    public static void plovintHideIconAd(String a) { record(a); }
    public static void plovintOpenInteractive(String a) { record(a); }
    public static void plovintHideInteractive(String a) { record(a); }
    public static void rewardedAdBtnExposure(String a) { record(a); }
    public static void preLoadRewardedAd(String a) { record(a); }
    public static boolean showRewardedAdImmediate(String a) { return flag(a); }
    public static boolean checkAppInstalled(String a) { return flag(a); }
    public static void openWebPage(String a) { record(a); }
    public static String getRdType() { return text(); }
    public static void consumeGSpaceOrder(String a) { record(a); }
    public static String getIDFA() { return text(); }
    public static String getDeviceID() { return text(); }
    public static String getUID() { return text(); }
    public static void queryCurrencyBalance(String a) { record(a); }
    public static void mediationLoadIconAd(String a) { record(a); }
    public static void mediationShowIconAd(String a, int b, int c, int d, int e) { record(a, b, c, d, e); }
    public static void mediationHideIconAd(String a) { record(a); }
    public static boolean netOptIsSuccessUsed() { return flag(); }
    public static void netOpt(int a) { record(a); }
    public static String getAttribution() { return text(); }
}

/*
 * Calls the C++ wrappers of two Java plugin classes on a running Java machine and compares the
 * calls recorded on the Java side, as text, with what each wrapper should send. ask() prepares
 * that side, for example with the answer to give or with a failure, and calls() reads the record.
 * The later tests cover the way back and the error path: a plugin's answer waits for the next
 * frame, and an error logged in C++ is passed to Java once.
 */
#include "jvm/jvm.hpp"

#include "engine/system/log.hpp"
#include "foundation/net_work.hpp"
#include "platform/native_interface.hpp"
#include "platform/sdk/apps_flyer_sdk.hpp"
#include "support/frames.hpp"

#include <nlohmann/json.hpp>

#include <thread>

namespace tumblor::test {
namespace {

using namespace engine;

// Runs the operation and then requires the record to hold its calls and no others, which works
// line after line because reading calls() also empties it. It expands to two statements, so it
// cannot be the body of an if without braces. Commas inside braced arguments do no harm because
// the call's parentheses enclose them.
#define REACHES(operation, expected)                                                                         \
    operation;                                                                                               \
    EXPECT_EQ(calls(), expected)

// The closing check asks for methods of the plugin class that were never called, so a method added
// in Java without a line here makes the test fail.
TEST_F(Jvm, EverySdkOperationReachesItsPluginMethod)
{
    AppsFlyerSDK& sdk = AppsFlyerSDK::getInstance();
    sdk.init({}, {});
    // init() also logs an event, and reading both calls here leaves an empty record for the lines
    // below. Only the start of the event's data is compared.
    EXPECT_THAT(calls(), testing::StartsWith(R"(init(1.0.37); logEventNormal(plovint_lib_ver, {"name":)"));
    // One answer serves the different return types: text gives it whole, a bool is true,
    // serverTimeMillis() cuts it to 1234 and getNumberValue() keeps 1234.9.
    ask("answerWith", "1234.9");
    // clang-format off
    REACHES(sdk.showBannerAd(BannerADPosition::topCenter), "showBannerAd(2)");
    REACHES(sdk.dismissBannerAd(), "dismissBannerAd()");
    REACHES(EXPECT_EQ(sdk.hasInterstitialAd("a"), true), "hasInterstitialAd(a)");
    REACHES(sdk.showInterstitialAd("a"), "showInterstitialAd(a)");
    REACHES(EXPECT_EQ(sdk.hasRewardedVideoAd("a"), true), "hasRewardedVideoAd(a)");
    REACHES(sdk.showRewardedVideoAd("a"), "showRewardedVideoAd(a)");
    REACHES(sdk.logEvent("a", true), "logEvent(a, true)");
    REACHES(sdk.logEventStatus("a", "b", true), "logEventStatus(a, b, true)");
    // The accent is sent as an escape with capital digits here and in pMaxCommonCreate(), but with
    // small ones in onEventKMap(). The comparison is by exact text, so a change of JSON writer
    // shows up.
    REACHES(sdk.logEventNormal("a", {{"k", "é"}, {"n", 2.0}}, true), R"x(logEventNormal(a, {"k":"\u00E9","n":2.0}, true))x");
    // The title is not passed on; the plugin gets the first argument alone.
    REACHES(sdk.reportError("a", "title"), "reportError(a)");
    REACHES(sdk.onEventK("a"), "onEvent(a)");
    REACHES(sdk.onEventKV("a", "b"), "onEvent(a, b)");
    REACHES(sdk.onEventKMap("a", {{"k", "é"}}), R"x(onEventMap(a, {"k":"\u00e9"}))x");
    // A missing value is sent as JSON null; its key is not dropped.
    REACHES(sdk.onEventKMapValue("a", {{"k", std::nullopt}}, 1), R"x(onEventValue(a, {"k":null}, 1))x");
    REACHES(EXPECT_EQ(sdk.isBillingInitSuccess(), true), "isBillingInitSuccess()");
    REACHES(sdk.launchBillingFlow("a", "b"), "launchBillingFlow(a, b)");
    REACHES(sdk.consumeBillingIapPurchase("a"), "consumeBillingIapPurchase(a)");
    REACHES(EXPECT_EQ(sdk.countryLanguageCode(), "1234.9"), "countryLanguageCode()");
    REACHES(EXPECT_EQ(sdk.countryCode(), "1234.9"), "countryCode()");
    REACHES(EXPECT_EQ(sdk.serverTimeMillis(), 1234), "serverTimeMillis()");
    REACHES(EXPECT_EQ(sdk.isNetworkAvailable(), true), "isNetworkAvailable()");
    REACHES(sdk.showMediationDebugger(), "showMediationDebugger()");
    REACHES(EXPECT_EQ(sdk.ipCountryCode(), "1234.9"), "ipCountryCode()");
    REACHES(sdk.vibrateOneShot(1, 2), "vibrateOneShot(1, 2)");
    REACHES(sdk.vibrateWaveform({0, 200}, 1), R"x(vibrateWaveform({"pattern":[0,200]}, 1))x");
    REACHES(sdk.vibrateCancel(), "vibrateCancel()");
    REACHES(sdk.pMaxGetConfig({3, 1}), R"x(pMaxGetConfig({"conf_ids":[3,1]}))x");
    REACHES(sdk.pMaxCreate(1, "a", "b"), "pMaxCreate(1, a, b)");
    REACHES(sdk.pMaxCommonCreate(1, {{"k", "é"}}), R"x(pMaxCommonCreate(1, {"k":"\u00E9"}))x");
    // The Java method has a different name from the wrapper.
    REACHES(sdk.awsCreate(1, "a"), "stuffCreate(1, a)");
    REACHES(sdk.orderHistory("a"), "orderHistory(a)");
    REACHES(sdk.updateOrderState("a"), "updateOrderState(a)");
    REACHES(sdk.openAppInPlay("a"), "openAppInPlay(a)");
    REACHES(EXPECT_EQ(sdk.getEnableFunc("a"), true), "getEnableFunc(a)");
    REACHES(sdk.adFlyShowIconAd("a", 1, 2, 3, 4, true), "adFlyShowIconAd(a, 1, 2, 3, 4, true)");
    REACHES(sdk.adFlyHideIconAd("a"), "adFlyHideIconAd(a)");
    REACHES(sdk.cashCatShowIconAd("a", 1, 2, 3, 4), "cashCatShowIconAd(a, 1, 2, 3, 4)");
    REACHES(sdk.cashCatHideIconAd("a"), "cashCatHideIconAd(a)");
    REACHES(sdk.openOfferWall("a", true), "openOfferWall(a, true)");
    REACHES(sdk.okSpinLoadIconAd("a"), "okSpinLoadIconAd(a)");
    REACHES(EXPECT_EQ(sdk.okSpinIsIconReady("a"), true), "okSpinIsIconReady(a)");
    REACHES(sdk.okSpinShowIconAd("a", 1, 2, 3, 4), "okSpinShowIconAd(a, 1, 2, 3, 4)");
    REACHES(sdk.okSpinHideIconAd("a"), "okSpinHideIconAd(a)");
    REACHES(EXPECT_EQ(sdk.okSpinIsInteractiveReady("a"), true), "okSpinIsInteractiveReady(a)");
    REACHES(sdk.okSpinOpenInteractive("a"), "okSpinOpenInteractive(a)");
    REACHES(EXPECT_EQ(sdk.getBooleanValue("a", true), true), "getBooleanValue(a, true)");
    REACHES(EXPECT_EQ(sdk.getNumberValue("a", 0.5F), 1234.9F), "getNumberValue(a, 0.5)");
    REACHES(EXPECT_EQ(sdk.getStringValue("a", "b"), "1234.9"), "getStringValue(a, b)");
    REACHES(sdk.flatAdsShowIconAd("a", 1, 2, 3, 4), "flatAdsShowIconAd(a, 1, 2, 3, 4)");
    REACHES(sdk.flatAdsHideIconAd("a"), "flatAdsHideIconAd(a)");
    REACHES(sdk.plovintShowIconAd("a", 1, 2, 3, 4), "plovintShowIconAd(a, 1, 2, 3, 4)");
    REACHES(sdk.plovintHideIconAd("a"), "plovintHideIconAd(a)");
    REACHES(sdk.plovintOpenInteractive("a"), "plovintOpenInteractive(a)");
    REACHES(sdk.plovintHideInteractive("a"), "plovintHideInteractive(a)");
    REACHES(sdk.rewardedAdBtnExposure("a"), "rewardedAdBtnExposure(a)");
    REACHES(sdk.preLoadRewardedAd("a"), "preLoadRewardedAd(a)");
    REACHES(EXPECT_EQ(sdk.showRewardedAdImmediate("a"), true), "showRewardedAdImmediate(a)");
    REACHES(EXPECT_EQ(sdk.checkAppInstalled("a"), true), "checkAppInstalled(a)");
    REACHES(sdk.openWebPage("a"), "openWebPage(a)");
    REACHES(EXPECT_EQ(sdk.getRdType(), "1234.9"), "getRdType()");
    REACHES(sdk.consumeGSpaceOrder("a"), "consumeGSpaceOrder(a)");
    REACHES(EXPECT_EQ(sdk.getIDFA(), "1234.9"), "getIDFA()");
    REACHES(EXPECT_EQ(sdk.getDeviceID(), "1234.9"), "getDeviceID()");
    REACHES(EXPECT_EQ(sdk.getUID(), "1234.9"), "getUID()");
    REACHES(sdk.queryCurrencyBalance("a"), "queryCurrencyBalance(a)");
    REACHES(sdk.mediationLoadIconAd("a"), "mediationLoadIconAd(a)");
    REACHES(sdk.mediationShowIconAd("a", 1, 2, 3, 4), "mediationShowIconAd(a, 1, 2, 3, 4)");
    REACHES(sdk.mediationHideIconAd("a"), "mediationHideIconAd(a)");
    REACHES(EXPECT_EQ(sdk.netOptIsSuccessUsed(), true), "netOptIsSuccessUsed()");
    REACHES(sdk.netOpt(1), "netOpt(1)");
    REACHES(EXPECT_EQ(sdk.getAttribution(), "1234.9"), "getAttribution()");
    // clang-format on
    EXPECT_EQ(ask<java::Text>("neverCalled", kSdkPluginClass), "");
}

// Each wrapper asks isWhite() before it calls its own method, so both calls belong to the expected
// text, in that order.
TEST_F(Jvm, EveryUtilityOperationAsksWhetherTheBuildIsPlainAndThenReachesItsMethod)
{
    namespace native = NativeInterface;
    // getDevice(), loadData() and fbst() decode this text and find the value under k, whose
    // character shows that text beyond ASCII survives the encoding.
    ask("answerWith", NetWork::PubComEncode(R"({"k":"中"})"));
    // clang-format off
    REACHES(native::hideSplash(), "isWhite(); hideSplash()");
    REACHES(native::UmengOnEvemt("a", "b"), "isWhite(); event(a, b)");
    REACHES(native::copy("a"), "isWhite(); copy(a)");
    REACHES(native::paste(), "isWhite(); paste()");
    REACHES(native::share("a", "b"), "isWhite(); share(a, b)");
    REACHES(native::launch("a"), "isWhite(); launch(a)");
    REACHES(native::markApp(), "isWhite(); markApp()");
    REACHES(native::email("a", "b", "c"), "isWhite(); email(a, b, c)");
    REACHES(native::open("a"), "isWhite(); open(a)");
    REACHES(native::exit(), "isWhite(); exit()");
    REACHES(native::toast("a"), "isWhite(); toast(a)");
    REACHES(native::vibrator(30, 1), "isWhite(); vibrator(30, 1)");
    REACHES(native::onLtv("{}"), "isWhite(); onLtv({})");
    // Twelve decimals have to arrive, more than a float or a default six-digit print would keep.
    REACHES(native::onAdRevenue(0.123456789012), "isWhite(); onAdRevenue(0.123456789012)");
    REACHES(EXPECT_EQ(native::getDevice().at("k"), "中"), "isWhite(); getDevice()");
    REACHES(EXPECT_EQ(native::loadData().at("k"), "中"), "isWhite(); loadData()");
    REACHES(EXPECT_EQ(native::fbst().at("k"), "中"), "isWhite(); fbst()");
    // clang-format on
    EXPECT_EQ(ask<java::Text>("neverCalled", native::kClassName), "");
}

TEST_F(Jvm, ThePluginAnswersFromItsOwnThreadAndIsHeardInTheNextFrame)
{
    InitFailedResult heard;
    AppsFlyerSDK::getInstance().init({}, [&](const InitFailedResult& result) { heard = result; });
    // init() has returned but the listener has not run yet; it is heard only once a frame is run.
    EXPECT_EQ(heard.code, 0);
    runFrames(1);
    EXPECT_EQ(heard.code, 100);
    EXPECT_EQ(heard.message, "no 📶");
}

TEST_F(Jvm, AnErrorOnASecondThreadIsReportedAndAFailingReportIsNotReportedInTurn)
{
    AppsFlyerSDK::getInstance();
    // join() is part of the operation, so the record is read only after the other thread has
    // finished.
    REACHES(std::thread([] { log::error("far"); }).join(), "reportError(ERROR: far\n|->EndReportError)");
    // From here the Java method throws. The single reportError expected below shows that its
    // failure does not set off another report, which would fail in the same way.
    ask("fail", true);
    REACHES(log::error("near"), "reportError(ERROR: near\n|->EndReportError)");
}

TEST_F(Jvm, ATextMapBecomesAJavaMap)
{
    // nullopt becomes a null value under its key, and the map is read back through Java's own
    // toString().
    const auto map = AppsFlyerAndroid::createJavaMapFromDictainary({{"a", "é"}, {"b", std::nullopt}});
    EXPECT_EQ(map->call<java::Text>("toString"), "{a=é, b=null}");
}

} // namespace
} // namespace tumblor::test

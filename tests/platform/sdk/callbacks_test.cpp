#include "platform/sdk/apps_flyer_editor.hpp"
#include "platform/sdk/apps_flyer_sdk.hpp"
#include "platform/sdk/heard.hpp"
#include "support/captured_log.hpp"
#include "support/recorded_plugins.hpp"

namespace tumblor::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct SdkCallbacks : RecordedPlugins {
    // Declared before the SDK, as members are initialised in this order and the log must already
    // be capturing when the SDK is made.
    CapturedLog log;
    AppsFlyerSDK& sdk = AppsFlyerSDK::getInstance();
};

struct Row {
    const char* message;
    const char* text;
    // In the "method argument" form of Heard. The method can differ from the message:
    // "onOrderPush" arrives as onPMaxPush.
    const char* heard;
};

// clang-format off
constexpr Row kCachedMessages[] = {
    {"onStuffTurnChanged", "TRUE", "onStuffTurnChanged true"},
    {"onInviteCode", "abc", "onInviteCode abc"},
    {"onBillingIapItemDetails", R"([{"price":"1"}])", "onBillingIapItemDetails 1"},
    {"onBillingIapUnconsumedItemUpdated", R"([{"count":2}])", "onBillingIapUnconsumedItemUpdated 2"},
    {"onBillingSubscribeItemDetails", R"([{"price":"3"}])", "onBillingSubscribeItemDetails 3"},
    {"onBillingSubscribeUpdated", R"([{"expireTime":4}])", "onBillingSubscribeUpdated 4"},
    {"onLtv", "{x", "onLtv {x"},
    {"onNetOptStatus", "-5", "netOptStatus -5"},
};

// One message can lead to several methods, as "onPlovintAd" does by its action. The "-" stands for
// a type that the JSON does not give.
constexpr Row kPassingMessages[] = {
    {"onBannerShow", "e", "onBannerShow e"},
    {"onBannerClicked", "e", "onBannerClicked e"},
    {"onBannerClose", "e", "onBannerClose e"},
    {"onInterstitialAdShow", "e", "onInterstitialAdShow e"},
    {"onInterstitialAdClicked", "e", "onInterstitialAdClicked e"},
    {"onInterstitialAdClose", "e", "onInterstitialAdClose e"},
    {"onRewardedVideoAdPlayStart", "e", "onRewardedVideoAdPlayStart e"},
    {"onRewardedVideoAdPlayClicked", "e", "onRewardedVideoAdPlayClicked e"},
    {"onReward", "e", "onReward e"},
    {"onRewardedVideoAdClosed", "e", "onRewardedVideoAdClosed e"},
    {"onOrderPush", R"({"conf_id":1})", "onPMaxPush 1"},
    {"onOrderHistory", "[{},{}]", "onPMaxHistory 2"},
    {"onOrderCreateStatus", R"({"status":3})", "onCreateStatus 3"},
    {"onAdRevenue", R"({"revenue":0.25})", "onAdRevenue 0.25"},
    {"onPlovintAd", R"({"action":"impression"})", "onIconAdImpression -"},
    {"onPlovintAd", R"({"action":"click"})", "onIconAdClick -"},
    {"onPlovintAd", R"({"action":"rewarded"})", "onIconAdRewarded -"},
    {"onPlovintAd", R"({"action":"rewardedClick"})", "onIconAdRewardedClick -"},
    {"onGetGSpaceOrder", R"([{"orderId":"o"}])", "onGetGSpaceOrder o"},
    {"onOfferWallAd", R"({"number":4})", "onRewardedOfferWallAd 4"},
    {"onCurrencyBalance", R"({"number":5})", "onCurrencyBalance 5"},
};
// clang-format on

TEST_F(SdkCallbacks, EachMessageReachesItsListenerAndIsNotReplayedToTheNext)
{
    const auto heard = Heard::listenTo(sdk);
    // Spans give the two arrays, which differ in length, one common type for the loop.
    for (const auto rows : {std::span<const Row>(kCachedMessages), std::span<const Row>(kPassingMessages)}) {
        for (const Row& row : rows) {
            send(row.message, row.text);
            // take() empties the notes, so each row must produce exactly one line.
            EXPECT_THAT(heard->take(), ElementsAre(row.heard));
        }
    }
    // Even the cached kinds are not replayed, since a listener was there to receive them.
    EXPECT_THAT(Heard::listenTo(sdk)->lines, IsEmpty());
    EXPECT_TRUE(log.has("[AppsFlyerCallbackManager]  onReward...e"));
}

TEST_F(SdkCallbacks, LateListenersHearTheLastCachedValuesUntilAMessageHasReachedOne)
{
    // Overwritten by "TRUE" from the table further down: the cache holds the last value, not a
    // history.
    send("onStuffTurnChanged", "false");
    for (const Row& row : kPassingMessages)
        send(row.message, row.text);
    Lines missed;
    for (const Row& row : kCachedMessages) {
        send(row.message, row.text);
        missed.emplace_back(row.heard);
    }
    // The replay follows the order in which listenTo sets its listeners, and the table is sorted
    // to match it.
    EXPECT_EQ(Heard::listenTo(sdk)->lines, missed);
    // A replay alone does not use up the cache, so the second listener hears the same lines.
    EXPECT_EQ(Heard::listenTo(sdk)->lines, missed);

    send("onStuffTurnChanged", "true");
    // The switch is the first row. Its new message reached the listener still set from above,
    // which clears that one value and no other.
    missed.erase(missed.begin());
    EXPECT_EQ(Heard::listenTo(sdk)->lines, missed);
}

TEST_F(SdkCallbacks, OnlyTheWordTrueOpensTheSwitchAndEverySwitchIsReported)
{
    // Case does not matter, but "1" and "yes" do not count as true. The state is reported even
    // when it stays at 0.
    for (const auto& [text, state] : {std::pair("True", 1), {"1", 0}, {"", 0}, {"yes", 0}}) {
        send("onStuffTurnChanged", text);
        EXPECT_THAT(calls(), ElementsAre(fmt::format("logEventStatus(stuff_turn_on, {}, true)", state)));
    }
}

TEST_F(SdkCallbacks, AMalformedTextCostsOnlyItsOwnMessage)
{
    const auto heard = Heard::listenTo(sdk);
    send("onBillingIapItemDetails", R"([{"price":"1"}])");
    heard->take();
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep(100'000, '[');
    for (const char* message : {"onBillingIapItemDetails", "onPMaxConfig", "onOrderPush", "onOrderHistory",
                                "onPlovintAd", "onOfferWallAd", "onNetOptStatus", "noSuchMessage"})
        for (const char* text : {"", "{", "\xFF", "[7]", "99999999999", R"({"id":[]})", deep.c_str()})
            scene::sendMessage("AppsFlyerCallbackManager", message, text);
    send("onPlovintAd", R"({"action":"other"})");
    // Shows that the receiver still works after 56 bad texts and an action that it does not know.
    send("onInviteCode", "still heard");

    EXPECT_THAT(heard->take(), ElementsAre("onInviteCode still heard"));
    // A text that cannot be read must not replace the product list of the last good one.
    EXPECT_EQ(AppsFlyerCallbackManager::getIapProductList().value().at(0).value().price, "1");
    // Seven texts were sent under this name, and each is logged once, but not as an error.
    EXPECT_EQ(log.count(" onBillingIapItemDetails Deserialize error "), 7);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SdkCallbacks, AListenersFailureIsDroppedOrReportedByFamily)
{
    // The returned handle is dropped here, yet the listener goes on hearing messages, so the SDK
    // must keep it alive.
    Heard::listenTo(sdk)->throws = true;
    send("onLtv", "{}");
    send("onNetOptStatus", "1");
    send("onAdRevenue", "{}");
    EXPECT_THAT(calls(), IsEmpty());
    // A failure in the reward family is reported to the plugin, unlike those of the three messages
    // above, which leave no call.
    send("onReward");
    EXPECT_THAT(calls(), ElementsAre("reportError(EXCEPTION: listener failed\n|->EndReportError)"));
}

TEST_F(SdkCallbacks, ASecondReceiverRemovesItselfAndErrorsAreStillForwardedOnce)
{
    // The fixture's SDK already has a receiver, so this makes a second one, which takes itself
    // away during the next frame.
    AppsFlyerCallbackBase::initCallback();
    runFrames(1);
    EXPECT_TRUE(log.has("remove the second receiver"));
    EXPECT_EQ(scene::root().getAll<AppsFlyerCallbackBase>().size(), 1U);
    log::error("bad");
    // With two receivers left in place the error would be forwarded twice.
    EXPECT_THAT(calls(), ElementsAre("reportError(ERROR: bad\n|->EndReportError)"));
}

TEST(OffDeviceSdk, PlaysTheRemoteSwitchOnItsTimers)
{
    AppsFlyerEditor sdk;
    bool started = false;
    sdk.init([&](const InitSuccessResult&) { started = true; }, {});
    EXPECT_TRUE(started);
    const auto heard = Heard::listenTo(sdk);
    runSeconds(1.4);
    EXPECT_THAT(heard->take(), IsEmpty());
    // Now at 7.9 s, with "false" and the invite code played. The 0.2 s that follow reach 8.1 s and
    // bring the change to "true".
    runSeconds(6.5);
    EXPECT_THAT(heard->take(), ElementsAre("onStuffTurnChanged false", "onInviteCode test_inviteCode"));
    runSeconds(0.2);
    EXPECT_THAT(heard->take(), ElementsAre("onStuffTurnChanged true"));
}

TEST(OffDeviceSdk, PlaysAWholeAdAtOnce)
{
    AppsFlyerEditor sdk;
    const auto heard = Heard::listenTo(sdk);
    sdk.showRewardedVideoAd("e");
    EXPECT_THAT(heard->take(), ElementsAre("onRewardedVideoAdPlayStart e", "onRewardedVideoAdPlayClicked e",
                                           "onReward e", "onRewardedVideoAdClosed e"));
    // The type "h5" is taken from the placement's name. A name without it, such as "other" below,
    // gives no type and is noted as "-".
    sdk.plovintShowIconAd("vexlab_h5_1", 1, 1, 0, 0);
    EXPECT_THAT(heard->take(), ElementsAre("onIconAdImpression h5", "onIconAdClick h5", "onIconAdRewarded h5",
                                           "onIconAdRewardedClick h5"));
    heard->throws = true;
    sdk.plovintShowIconAd("other", 1, 1, 0, 0);
    // The listener notes the call before it throws, and its failure ends the rest of the ad
    // without reaching the caller.
    EXPECT_THAT(heard->take(), ElementsAre("onIconAdImpression -"));
}

} // namespace
} // namespace tumblor::test

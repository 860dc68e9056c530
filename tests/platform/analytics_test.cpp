/*
 * Checks the road of analytics events and shop messages between the game, the SDK facade and the
 * native plugin. Outgoing events are compared as the exact text that reaches the plugin, so names,
 * order and JSON types all count. Incoming messages go through the SDK's receiver and come out as
 * game events, which a small listener writes down. The facade is started by hand in each test,
 * because its behaviour before the start is part of what is checked.
 */
#include "foundation/basic.hpp"
#include "platform/ad_data.hpp"
#include "platform/andrio.hpp"
#include "platform/firebase_analytics_controller.hpp"
#include "platform/sdk/apps_flyer_sdk.hpp"
#include "platform/sorvel_listeners.hpp"
#include "support/recorded_plugins.hpp"

namespace tumblor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Facade : RecordedPlugins {
    void startSdk()
    {
        Basic::isPimo = true;
        SorvelAppsFlyer::comInit();
        // Empties the record, so that calls made during the start do not show up in a test's
        // expectations.
        calls();
    }
};

TEST_F(Facade, UntilItExistsOnlyTheNativeRoadIsOpen)
{
    // The plugin would say yes, so the false below can only come from the facade not having been
    // started.
    answers["hasInterstitialAd"] = true;
    EXPECT_FALSE(SorvelAppsFlyer::INSTANCE.HasInterstitialAd());
    SorvelAppsFlyer::INSTANCE.QXJ_PPRewardPage();
    SorvelAppsFlyer::INSTANCE.closeBanner();
    Andrio::GameFunnelEvent("Sart");
    Andrio::UmengOnEvemt("QXJ_PPHomePage", "1");
    EXPECT_THAT(calls(), ElementsAre("event(QXJ_PPHomePage, 1)"));
    // None of the calls above may create the SDK as a side effect.
    EXPECT_FALSE(AppsFlyerSDK::isCreated());
}

TEST_F(Facade, StartsOnceAndTurnsARewardPageEventIntoAnSdkEvent)
{
    startSdk();
    // A second start must add no calls, or they would stand ahead of the two events expected
    // below.
    SorvelAppsFlyer::comInit();
    Andrio::UmengOnEvemt("QXJ_PPHomePage", "1");
    EXPECT_THAT(calls(), ElementsAre("logEvent(stuff_homepage, true)", "event(QXJ_PPHomePage, 1)"));
}

TEST_F(Facade, EventsCarryTheirPropertiesInOrderAndInTheirOwnTypes)
{
    startSdk();
    // "102" stays a JSON string here, while the level 3 and the flags of the next event are
    // written as a number and booleans.
    Andrio::GameShowBonusEvent("102", "en-US");
    Andrio::GameLVEvent(3, true);
    AdData::JUEvent(AdData::JU.at("AD_Btn_Show"), "", "HintPanel");
    AdData::Bonus_Credit_click("f", "e", "b");
    // clang-format off
    EXPECT_THAT(calls(), ElementsAre(
        R"(logEventNormal(plovint_common_event, {"event_name":"le_bonus_view","properties":{"show":"102","area":"en-US"}}, false))",
        R"(logEventNormal(plovint_common_event, {"event_name":"le_game_lv","properties":{"level":3,"frist":true,"new":false}}, false))",
        R"(event(AD_Btn_Show, {"ad":"","from":"HintPanel"}))",
        R"(event(Bonus_Credit_click, {"From":"f","Entry":"e","Type":"Credit","Redeem.Today":"0","Redeem.All":"0","BtnType":"b"}))"));
    // clang-format on
}

struct Shop : Listener {
    Shop()
    {
        listen("onSwitch", EventID::QXJ_OPEN);
        listen("onPurchases", EventID::IAP_UNCONSUMED_UPDATED);
        listen("onNoList", EventID::IAP_SUBSCRIBE_UPDATED);
    }

    // The names must match those given to listen() in the constructor, as they tie an event to its
    // method.
    Handlers handlers() const override
    {
        return {{"onSwitch", &Shop::onSwitch},
                {"onPurchases", &Shop::onPurchases},
                {"onNoList", &Shop::onNoList}};
    }

    void onSwitch(bool open) { heard.emplace_back(open ? "open" : "closed"); }
    void onNoList() { heard.emplace_back("no list"); }

    void onPurchases(const std::vector<SorvelBillingIapUnconsumedItem>& items)
    {
        // An absent id or orderId is written as "-", so a null entry in the list becomes "-0-".
        for (const auto& item : items)
            heard.push_back(item.id.value_or("-") + std::to_string(item.count) + item.orderId.value_or("-"));
    }

    std::vector<std::string> heard;
};

TEST_F(Facade, PostsWhatThePluginSentBeforeItStartedAndAfter)
{
    Shop shop;
    // Creates the receiver but does not start the facade, so the next message arrives with nobody
    // to post it on and has to be kept.
    AppsFlyerSDK::getInstance();
    send("onStuffTurnChanged", "true");
    EXPECT_THAT(shop.heard, IsEmpty());
    startSdk();
    send("onBillingIapUnconsumedItemUpdated",
         R"([{"id":"a","count":2,"orderId":"x"},null,{"id":"b","orderId":"y"}])");
    send("onBillingSubscribeUpdated", "null");
    // "open" is the message kept from before the start. The second purchase was null and the third
    // had no count, which gives 0. A subscription text of "null" arrives as the event without a
    // list.
    EXPECT_THAT(shop.heard, ElementsAre("open", "a2x", "-0-", "b0y", "no list"));
}

TEST(AnalyticsNames, BreakOnlyWhereACapitalFollowsASmallLetter)
{
    // Breaks fall at "lN" and "rI". "ID" has two capitals and "2G" follows a digit, so neither is
    // split.
    EXPECT_EQ(FirebaseAnalyticsController::FormatParameter("LevelNumberID2Go"), "level_number_id2go");
}

} // namespace
} // namespace tumblor::test

/*
 * Checks the SDK's helper functions from both ends: `send` plays a plugin message into the
 * listeners, `answers` sets what a plugin method returns, and `calls` hands over the plugin calls
 * made. The helpers keep what the messages brought, and later queries read that store before
 * turning to the plugin.
 */
#include "platform/sdk/helpers.hpp"

#include "platform/sdk/apps_flyer_sdk.hpp"
#include "support/recorded_plugins.hpp"

#include <cmath>

namespace tumblor::test {
namespace {

using engine::java::Text;
using testing::ElementsAre;
using testing::IsEmpty;

struct SdkHelpers : RecordedPlugins {
    AppsFlyerSDK& sdk = AppsFlyerSDK::getInstance();
};

TEST_F(SdkHelpers, ASubscriptionLastsUntilItsLatestOrderExpires)
{
    using namespace AppsFlyerBillingUtils;
    send("onBillingSubscribeUpdated",
         R"([null, {"id":"p","expireTime":100}, {"id":"p","expireTime":200,"orderId":"first"},
                                          {"id":"p","expireTime":200}, {"id":"q","expireTime":900}])");
    // Two orders of "p" expire at 200, and the one listed first wins the tie.
    EXPECT_EQ(getSubsOrderByProductId("p").value().orderId, "first");
    EXPECT_EQ(subsExpireTime("none"), -1);
    answers["serverTimeMillis"] = 199.9F;
    // The expiry itself is already too late: with 200 as the latest, 199.9 still counts as
    // subscribed and 200 does not.
    EXPECT_TRUE(subsIsSubscribed("p"));
    EXPECT_FALSE(subsIsSubscribed("none"));
    answers["serverTimeMillis"] = 200.0F;
    EXPECT_FALSE(subsIsSubscribed("p"));
    // A time that is not a number must raise an error instead of passing for either answer.
    answers["serverTimeMillis"] = std::nanf("");
    EXPECT_THROW(subsIsSubscribed("p"), std::range_error);
}

TEST_F(SdkHelpers, CashOutConfigurationsAddUpByIdAndAMissingOneIsAskedForAgain)
{
    using namespace AppsFlyerPMaxUtils;
    init({});
    EXPECT_THAT(calls(), IsEmpty());
    init({1, 2, 3});
    // Discards the request that init made, so that the later checks see new calls alone.
    calls();
    send("onPMaxConfig", R"([{"id":1,"condition":{"video":4}}, null, {"id":2}])");
    // Replaces the entry for id 1 and leaves id 2 from the earlier message in place.
    send("onPMaxConfig", R"([{"id":1,"condition":{"video":9}}])");
    EXPECT_EQ(getPMaxConditionVideo(1), 9);
    // Id 2 is known but has no condition, which gives 0 without a new request. Id 3 is unknown,
    // which also gives 0 but asks again for all three ids.
    EXPECT_EQ(getPMaxConditionVideo(2), 0);
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(getPMaxConditionVideo(3), 0);
    EXPECT_THAT(calls(), ElementsAre(R"(pMaxGetConfig({"conf_ids":[1,2,3]}))"));
}

TEST_F(SdkHelpers, OrderQueriesCarryEveryFieldOfTheirRecords)
{
    using namespace AppsFlyerPMaxUtils;
    getPMaxHistory();
    getPMaxHistoryByType("t");
    updateOrderState(42, "t");
    // An empty list makes no call, hence three recorded calls for four queries.
    updateOrderListState({});
    EXPECT_THAT(calls(),
                ElementsAre(R"(orderHistory({"id":0,"type":null,"statue":null,"config_id":0,"all":1}))",
                            R"(orderHistory({"id":0,"type":"t","statue":null,"config_id":0,"all":0}))",
                            R"(updateOrderState([{"id":42,"type":"t","state":null}]))"));
}

TEST_F(SdkHelpers, TheAttributionIsAskedForUntilThereIsOne)
{
    EXPECT_EQ(sdk.getAttribution(), "");
    answers["getAttribution"] = Text("organic");
    EXPECT_EQ(sdk.getAttribution(), "organic");
    // The first attribution received is kept, so a later answer changes nothing.
    answers["getAttribution"] = Text("paid");
    EXPECT_EQ(sdk.getAttribution(), "organic");
}

} // namespace
} // namespace tumblor::test

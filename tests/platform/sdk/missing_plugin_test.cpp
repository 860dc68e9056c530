#include "platform/sdk/apps_flyer_sdk.hpp"
#include "platform/sdk/heard.hpp"
#include "support/captured_log.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>

namespace tumblor::test {
namespace {

using engine::java::Error;
using testing::ElementsAre;

// With no plugin to call, the start fails before the plugin is asked, yet its callbacks are already in place.
TEST(MissingSdkPlugin, FailsEveryCallButKeepsTheListenersAndTheStartsCallbacks)
{
    const CapturedLog log;
    AppsFlyerSDK& sdk = AppsFlyerSDK::getInstance();
    std::string failure;
    EXPECT_THROW(sdk.init({}, [&](const InitFailedResult& result) { failure = result.message; }), Error);
    EXPECT_TRUE(log.has("[AppsFlyerAndroid ] _init -1"));
    EXPECT_FALSE(log.has("_init -2") || log.has("_init -3"));
    EXPECT_THROW(sdk.hasRewardedVideoAd("game"), Error);
    EXPECT_THROW(sdk.pMaxGetConfig({1}), Error);
    sdk.pMaxGetConfig({});

    const auto heard = Heard::listenTo(sdk);
    engine::scene::sendMessage("AppsFlyerCallbackManager", "onPluginInitFailed", "no plugin");
    engine::scene::sendMessage("AppsFlyerCallbackManager", "onReward", "game");
    runFrames(1);
    EXPECT_EQ(failure, "no plugin");
    EXPECT_THAT(heard->take(), ElementsAre("onReward game"));
}

} // namespace
} // namespace tumblor::test

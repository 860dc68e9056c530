#include "engine/system/audio.hpp"
#include "foundation/basic.hpp"
#include "foundation/global.hpp"
#include "foundation/net_work.hpp"
#include "net/net_work_socket.hpp"
#include "platform/andrio.hpp"
#include "platform/sdk/apps_flyer_sdk.hpp"
#include "state/other_data.hpp"
#include "support/journey.hpp"

namespace tumblor::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct PlatformJourney : Journey {
    void expectAVideoRequestToFailAfterFiveSeconds()
    {
        int failures = 0;
        Andrio::openRewardVedioAd(
            "DangerPanel", [] { ADD_FAILURE() << "rewarded"; }, [&] { ++failures; });
        game().step(4.9);
        EXPECT_EQ(failures, 0);
        game().step(0.2);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(engine::audio::masterVolume(), 1);
    }
};

TEST_F(PlatformJourney, APlainBuildLogsInWithoutTheSdkAndFailsVideoRequests)
{
    start(R"({"plainBuild": true})");
    EXPECT_NE(OtherData::getUid(), "");
    EXPECT_FALSE(Global::showAward());
    expectAVideoRequestToFailAfterFiveSeconds();
    EXPECT_FALSE(AppsFlyerSDK::isCreated());
}

TEST_F(PlatformJourney, AVideoThatNeverGetsReadyFails)
{
    start(R"({"sdk": {"rewardSwitch": false, "videoReady": false}})");
    expectAVideoRequestToFailAfterFiveSeconds();
    EXPECT_TRUE(log().has(R"({"attemptsfill":"fail"})"));
}

TEST_F(PlatformJourney, WithNoInterstitialReadyOnlyAnOfflinePlayerHasToWait)
{
    start(R"({"sdk": {"rewardSwitch": false, "interstitialReady": false}})");
    EXPECT_FALSE(Andrio::bWaitInter());
    NetWorkSocket::outAction();
    game().until(NetWorkSocket::netWorkIsOffLine, "the line to close");
    EXPECT_TRUE(Andrio::bWaitInter());
    game().app().plugins().sdk.interstitialReady = true;
    EXPECT_FALSE(Andrio::bWaitInter());
}

TEST_F(PlatformJourney, NoLogLineCarriesTheKeyOrTheSecret)
{
    start();
    for (const std::string& line : log().lines()) {
        const std::string decoded = NetWork::PubComDecode(line.substr(line.rfind(':') + 1));
        for (const std::string& credential : {Basic::appKey(), Basic::appSecret()})
            EXPECT_THAT(line + decoded, Not(HasSubstr(credential)));
    }
}

} // namespace
} // namespace tumblor::test

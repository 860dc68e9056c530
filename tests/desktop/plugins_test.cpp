#include "desktop/plugins.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/audio.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "foundation/basic.hpp"
#include "foundation/global.hpp"
#include "platform/andrio.hpp"
#include "platform/sorvel_apps_flyer.hpp"
#include "state/local_data.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tumblor::test {
namespace {

using namespace engine;

struct DesktopSdk : testing::Test {
    // Members are built before this body runs, so the plugins are already in place when the game's
    // parts initialise.
    DesktopSdk()
    {
        Basic::init();
        LocalData::init();
        SorvelAppsFlyer::comInit();
        runFrames(1);
    }

    // The callbacks append, so an answer given twice would show as "rewardreward" rather than pass
    // unnoticed.
    void askForVideo()
    {
        Andrio::openRewardVedioAd(
            "WinPanel", [this] { outcome += "reward"; }, [this] { outcome += "failure"; });
    }

    static void tapAt(Vec2 position)
    {
        input::press({0, position});
        input::release({0, position});
        runFrames(2);
    }

    static Object* ad() { return scene::find("PlaceholderAd"); }
    // Needs an open ad, since the position to tap is read from its close button.
    static void closeAd() { tapAt(scene::root().part("PlaceholderAd").part("close").worldPosition()); }

    DesktopPlugins plugins{Basic::packagedConfig(), Desktop::Absent};
    std::string outcome;
};

TEST_F(DesktopSdk, TheRemoteSwitchOpensAndClosesTheGate)
{
    EXPECT_TRUE(Global::showAward());
    plugins.sdk.setRewardSwitch(false);
    runFrames(1);
    EXPECT_FALSE(Global::showAward());
}

// The checks fall at 2.9 and 3.1 seconds, on either side of the video's end at 3. With 0.1 seconds
// left the label still says 1, so it rounds up. The second request at 1.5 seconds neither restarts
// the count nor adds a reward.
TEST_F(DesktopSdk, AVideoCountsDownInSilenceThenRewardsAndCloses)
{
    askForVideo();
    runSeconds(1.5);
    askForVideo(); // a second request is served by the video that is running
    runSeconds(1.4);
    ASSERT_TRUE(ad());
    EXPECT_EQ(ad()->part<Text>("seconds").text(), "1");
    EXPECT_EQ(audio::masterVolume(), 0);
    EXPECT_EQ(outcome, "");
    runSeconds(0.2);
    EXPECT_FALSE(ad());
    EXPECT_EQ(audio::masterVolume(), 1);
    EXPECT_EQ(outcome, "reward");
}

TEST_F(DesktopSdk, AVideoThatIsClosedSoonerGivesNoReward)
{
    askForVideo();
    runSeconds(1);
    closeAd();
    // Runs past the moment when the video would have ended, so that a late reward would be caught.
    runSeconds(3);
    EXPECT_EQ(outcome, "failure");
    EXPECT_EQ(audio::masterVolume(), 1);
}

TEST_F(DesktopSdk, AnInterstitialKeepsTapsFromTheGameUntilItIsClosed)
{
    int taps = 0;
    // The button fills the game's canvas, so a tap that slips past the ad, even the one on its
    // close button, would be counted.
    const Node game = Node("game", {Node().fill().with<Button>()}).with<Canvas>(10);
    scene::add(game).getAll<Button>().at(0)->onTap.add([&] { ++taps; });
    const Vec2 besideTheCard{-500, -900};
    Andrio::openInterstitialAd("WinPanel");
    runSeconds(10);
    tapAt(besideTheCard);
    closeAd();
    EXPECT_EQ(taps, 0);
    tapAt(besideTheCard);
    EXPECT_EQ(taps, 1);
}

TEST(UtilityStandIn, AnswersWithTheUsersLocaleUnderWhatTheConfigSays)
{
    // The plugins live for one call, and Basic::init reads the device afresh from them. A
    // configured field replaces just its own part: with langCode "id", de_DE@euro still gives
    // de_DE and DE.
    const auto deviceIn = [](const char* locale, const Value& configured) {
        setenv("LC_ALL", locale, 1);
        Value config = Basic::packagedConfig();
        config["device"] = configured;
        const DesktopPlugins plugins(config, Desktop::Absent);
        Basic::init();
        return Basic::local + " " + Basic::langCode + " " + Basic::country;
    };
    EXPECT_EQ(deviceIn("pt_BR.UTF-8", Value::object()), "pt_BR pt BR");
    EXPECT_EQ(deviceIn("de_DE@euro", {{"langCode", "id"}}), "de_DE id DE");
    for (const char* plain : {"C", "C.UTF-8", "POSIX"}) {
        EXPECT_EQ(deviceIn(plain, Value::object()), "en_US en US");
        EXPECT_EQ(Basic::currency, "USD");
    }
}

TEST(UtilityStandIn, OpensOnlyWebAndMailLinks)
{
    const DesktopPlugins plugins(Basic::packagedConfig(), Desktop::Absent);
    for (const char* link :
         {"file:///etc/passwd", "/bin/sh", "--help", "ssh://host", " https://example.org", ""}) {
        Andrio::launchAppDetail(link);
        EXPECT_EQ(plugins.utility.opened(), "") << link;
    }
    Andrio::launchAppDetail("https://example.org");
    EXPECT_EQ(plugins.utility.opened(), "https://example.org");
    // Even the letter b comes out as %62, while the @ of the address stays. A "&" within the
    // subject becomes %26 and so cannot begin another field.
    Andrio::sendEmail("?@b", "&", " ");
    EXPECT_EQ(plugins.utility.opened(), "mailto:%3f@%62?subject=%26&body=%20");
}

} // namespace
} // namespace tumblor::test

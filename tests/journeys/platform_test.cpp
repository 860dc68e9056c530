/*
 * Checks how the game copes with what the device and the advertising side give it: a build without
 * the SDK, videos that never load or are broken off, interstitials and their conditions, and the
 * sound meanwhile. Each test picks its conditions through the configuration it starts with, and
 * some change them during the run. The helpers die or win to bring up the offers, and step time to
 * just before and just after an expected change. The last test searches the log for credentials.
 */
#include "engine/system/audio.hpp"
#include "engine/system/preferences.hpp"
#include "foundation/basic.hpp"
#include "foundation/net_work.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/player_controller.hpp"
#include "net/net_work_socket.hpp"
#include "platform/andrio.hpp"
#include "platform/sdk/apps_flyer_sdk.hpp"
#include "state/local_data.hpp"
#include "state/other_data.hpp"
#include "support/rounds.hpp"

namespace tumblor::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kRewardsHidden = R"({"sdk": {"rewardSwitch": false}})";

struct PlatformJourney : Rounds {
    // Left empty because each test starts the game itself, with a configuration of its own.
    void SetUp() override {}

    void dieAndAskForTheVideo()
    {
        game().play(10);
        game().crash();
        game().step(0.5);
        game().tap("GameOverTimePanel/btnVideo");
    }

    /// The offer stands still for the five seconds of the request, and then counts on to its refusal.
    void expectTheContinueOfferToGoOnWithoutAVideo()
    {
        dieAndAskForTheVideo();
        // Counted from the tap, the offer still reads 5 after 4.9 s, 4 after 5.1 s and 3 after 6.1
        // s, when btnNo has appeared as well. By 10.1 s the fail panel is up.
        game().step(4.9);
        EXPECT_EQ(game().text("txtTime"), "5");
        EXPECT_FALSE(game().isVisible("GameOverTimePanel/btnNo")) << "the answer is still to come";
        game().step(0.2);
        EXPECT_EQ(game().text("txtTime"), "4");
        EXPECT_FALSE(game().isVisible("GameOverTimePanel/btnNo"));
        game().step(1);
        EXPECT_EQ(game().text("txtTime"), "3");
        EXPECT_TRUE(game().isVisible("GameOverTimePanel/btnNo"));
        game().step(4);
        EXPECT_TRUE(game().isVisible("GameFailPanel"));
        EXPECT_FALSE(PlayerController::instance->isPlaying());
        // A request that failed must not leave the game muted.
        EXPECT_EQ(engine::audio::masterVolume(), 1);
    }

    /// Wins, takes the reward that needs no video, and answers whether an interstitial followed.
    bool winBringsAnInterstitial()
    {
        game().play();
        game().until("btnGet");
        game().tap("btnGet");
        // One frame is enough for the interstitial to appear. It is looked for before the rewards
        // are given time to land, and closed first if it is there.
        game().frame();
        const bool shown = game().isVisible("PlaceholderAd");
        if (shown)
            game().tap("PlaceholderAd/close");
        letRewardsLand();
        return shown;
    }
};

TEST_F(PlatformJourney, APlainBuildLogsInWithoutTheSdkAndAsksForVideosInVain)
{
    start(R"({"plainBuild": true})");
    EXPECT_NE(OtherData::getUid(), "");
    EXPECT_TRUE(game().isVisible("ShopPanel"));
    EXPECT_FALSE(game().isVisible("ApplyPanel") || game().isVisible("SkinsPanel"));

    dieAndAskForTheVideo();
    EXPECT_TRUE(game().isVisible("GameOverTimePanel/btnNo")) << "no answer will bring it";
    EXPECT_TRUE(game().isVisible("mLoading"));
    game().step(5.1);
    EXPECT_FALSE(game().isVisible("mLoading")) << "the busy overlay goes by itself";
    game().step(10);
    // About 15 s after the request the count has not moved. Nothing here resumes it, which is why
    // btnNo had to be offered at once.
    EXPECT_EQ(game().text("txtTime"), "5") << "the offer waits for the player";
    EXPECT_FALSE(game().isVisible("Toast") || log().has("视频广告播放失败"));
    game().tap("GameOverTimePanel/btnNo");
    game().step(0.5);
    EXPECT_TRUE(game().isVisible("GameFailPanel"));
    EXPECT_FALSE(AppsFlyerSDK::isCreated());
}

TEST_F(PlatformJourney, AVideoThatNeverGetsReadyFails)
{
    start(R"({"sdk": {"rewardSwitch": false, "videoReady": false}})");
    expectTheContinueOfferToGoOnWithoutAVideo();
    EXPECT_TRUE(log().has(R"({"attemptsfill":"fail"})"));
}

TEST_F(PlatformJourney, TheGameIsSilentDuringAVideoHoweverItEnds)
{
    start(kRewardsHidden);
    dieAndAskForTheVideo();
    game().step(1);
    EXPECT_EQ(engine::audio::masterVolume(), 0);
    // Breaking off the video brings the sound back but not the play. The offer is still open and
    // can be tapped again, and a video watched to its end restores both.
    abandonVideo();
    EXPECT_EQ(engine::audio::masterVolume(), 1);
    EXPECT_FALSE(PlayerController::instance->isPlaying());

    game().tap("GameOverTimePanel/btnVideo");
    game().step(2.9);
    EXPECT_EQ(engine::audio::masterVolume(), 0);
    watchVideo();
    EXPECT_EQ(engine::audio::masterVolume(), 1);
    EXPECT_TRUE(PlayerController::instance->isPlaying());
}

TEST_F(PlatformJourney, InterstitialsSpareANewPlayerAndThenComeWithEnoughWins)
{
    start(kRewardsHidden);
    configure(R"({"inter_new_user": 3, "inter_max_free": 200})");
    engine::preferences::setInt("isNoAdNum", 3);
    EXPECT_FALSE(winBringsAnInterstitial());
    EXPECT_FALSE(winBringsAnInterstitial()) << "enough weight, but too low a level";
    // With the limit at 3 the first two wins brought nothing; lowering it to 2 lets the third one
    // through.
    configure(R"({"inter_new_user": 2})");
    EXPECT_TRUE(winBringsAnInterstitial());
    // The fourth level ends with the chests, while winBringsAnInterstitial waits for btnGet, so
    // this level is skipped.
    GameController::Instance->NextLevelButton(); // past the bonus level
    game().step(4);
    EXPECT_FALSE(winBringsAnInterstitial()) << "the weight starts again";
    EXPECT_TRUE(winBringsAnInterstitial());
}

TEST_F(PlatformJourney, ALaunchAtLevelTenBringsAnInterstitialUnlessAVideoWasWatchedThatDay)
{
    earlierRun([&] {
        start(kRewardsHidden);
        EXPECT_FALSE(game().isVisible("PlaceholderAd"));
        // Level 10 is set directly and saved before the run ends, so that the next launch starts
        // from it.
        GameData::setInfoToInt("currentLevel", 10);
        LocalData::saveDataToServer();
    });
    earlierRun([&] {
        start(kRewardsHidden).tap("PlaceholderAd/close");
        dieAndAskForTheVideo();
        watchVideo();
    });
    // The second run met an interstitial at its launch and then watched a video to the end; that
    // video is what keeps this launch free of one.
    EXPECT_FALSE(start(kRewardsHidden).isVisible("PlaceholderAd"));
}

TEST_F(PlatformJourney, WithNoInterstitialReadyOnlyAnOfflinePlayerHasToWait)
{
    start(R"({"sdk": {"rewardSwitch": false, "interstitialReady": false}})");
    EXPECT_FALSE(Andrio::bWaitInter());
    // Being offline is one half of the condition and having no interstitial ready is the other.
    // The test turns them one at a time: waiting begins when the line closes, and ends when an
    // interstitial is ready, although the line is still closed.
    NetWorkSocket::outAction();
    game().until([] { return NetWorkSocket::netWorkIsOffLine(); }, "the line to close");
    EXPECT_TRUE(Andrio::bWaitInter());
    game().app().plugins().sdk.interstitialReady = true;
    EXPECT_FALSE(Andrio::bWaitInter());
}

TEST_F(PlatformJourney, NoLogLineCarriesTheKeyOrTheSecret)
{
    start();
    for (const std::string& line : log().lines()) {
        // Takes what follows the last colon as a possibly encoded payload. Without a colon rfind
        // gives npos, and npos + 1 wraps to 0, so the whole line is decoded. The plain line is
        // searched together with the decoded text, so a credential is found in either form.
        const std::string decoded = NetWork::PubComDecode(line.substr(line.rfind(':') + 1));
        for (const std::string& credential : {Basic::appKey(), Basic::appSecret()})
            EXPECT_THAT(line + decoded, Not(HasSubstr(credential)));
    }
}

} // namespace
} // namespace tumblor::test

/*
 * Checks when ads are shown, which callback a request ends in, and what an ad does to sound and
 * counters. The native plugin is replaced by a recorder: answers holds what it replies, send
 * delivers its messages, and calls() returns what it was asked since the last look. A test
 * requests an ad, plays the plugin's part message by message, and then reads outcomes. Each look
 * at calls() empties the record, so the order of the checks matters.
 */
#include "engine/system/audio.hpp"
#include "foundation/basic.hpp"
#include "platform/ad_data.hpp"
#include "platform/andrio.hpp"
#include "platform/sorvel_apps_flyer.hpp"
#include "state/card_data.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"
#include "support/recorded_plugins.hpp"

namespace tumblor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Ads : RecordedPlugins {
    Ads()
    {
        LocalData::init();
        Basic::isPimo = true;
        SorvelAppsFlyer::comInit();
        // Both kinds of ad are ready by default; a test that needs one missing switches it off.
        answers = {{"hasInterstitialAd", true}, {"hasRewardedVideoAd", true}};
        // Discards what the start itself sent, so that tests see their own calls alone.
        calls();
    }

    // The callback keeps the pointer and not a copy of the text, so pass string literals.
    Andrio::Callback note(const char* outcome)
    {
        return [this, outcome] { outcomes.emplace_back(outcome); };
    }

    void askForVideo() { Andrio::openRewardVedioAd("WinPanel", note("reward"), note("failure")); }
    // Takes the recorded calls with it, so a second look without a new ad in between gives false.
    bool showedInterstitial() { return std::ranges::count(calls(), "showInterstitialAd(game)") > 0; }

    Lines outcomes;
};

TEST_F(Ads, PacingShowsAnInterstitialOnlyWithEnoughWeightAtAHighEnoughLevel)
{
    // The weight needed depends on the gate and the scene. For "box" one "giveup2" is enough with
    // the gate closed, while with it open two are too few and three suffice. One "giveup1" is too
    // little for "restart" but enough for a scene that is not known. At level 4 even three points
    // show nothing.
    const struct {
        int level;
        bool gateOpen;
        std::vector<const char*> points;
        const char* scene;
        bool shown;
    } cases[] = {
        {5, false, {"win"}, "win", true},
        {5, true, {"win"}, "win", true},
        {5, false, {"giveup2"}, "box", true},
        {5, true, {"giveup2", "giveup2"}, "box", false},
        {5, true, {"giveup2", "giveup2", "giveup2"}, "box", true},
        {5, false, {"unknown"}, "win", false},
        {4, false, {"win", "box", "boxenter"}, "win", false},
        {5, false, {"giveup1"}, "restart", false},
        {5, false, {"giveup1"}, "unknown", true},
    };
    for (const auto& row : cases) {
        // Adds the index of the row to a failure message.
        SCOPED_TRACE(&row - cases);
        GameData::Level(row.level);
        // The weight would otherwise carry over from one row to the next.
        GameData::setInfoToInt("interShowValue", 0);
        CardData::isQXJ_OPEN = row.gateOpen;
        for (const char* point : row.points)
            Andrio::AddInterValue(point);
        outcomes.clear();
        Andrio::tryOpenCommonInterAd(row.scene, "WinPanel", note("go on"));
        EXPECT_EQ(showedInterstitial(), row.shown);
        // A refused ad calls back at once so the game can go on; a shown one has to wait for the
        // plugin's message.
        EXPECT_EQ(outcomes.empty(), row.shown);
    }
}

TEST_F(Ads, AnInterstitialCallsBackOnceWhenItComesOnScreenOrWhenThereIsNone)
{
    Andrio::AddInterValue("win");
    EXPECT_TRUE(Andrio::openInterstitialAd("WinPanel", note("shown")));
    send("onInterstitialAdShow");
    EXPECT_THAT(outcomes, ElementsAre("shown"));
    // Showing the ad uses up the weight that "win" added.
    EXPECT_EQ(GameData::getInfoToInt("interShowValue"), 0);
    send("onInterstitialAdClose");

    answers["hasInterstitialAd"] = false;
    EXPECT_FALSE(Andrio::openInterstitialAd("WinPanel", note("none")));
    // Also proves that the close above did not call back a second time.
    EXPECT_THAT(outcomes, ElementsAre("shown", "none"));
    EXPECT_THAT(calls(), Contains(HasSubstr(R"({"insertlocation":"WinPanel","insertaction":"fail"})")));
}

TEST_F(Ads, TheLaunchInterstitialNeedsLevelTenAndADayWithoutVideos)
{
    GameData::Level(9);
    EXPECT_FALSE(Andrio::NeedOpenLoginInterAd());
    GameData::Level(10);
    EXPECT_TRUE(Andrio::NeedOpenLoginInterAd());
    askForVideo();
    // One second short of a day. The 2 s further down bring it to 86,401 s, counted from the
    // request, as this video never plays.
    engine::scene::runFrame(86'399);
    Andrio::tryOpenLoginInterAd();
    EXPECT_FALSE(showedInterstitial());
    engine::scene::runFrame(2);
    Andrio::tryOpenLoginInterAd();
    EXPECT_TRUE(showedInterstitial());
}

TEST_F(Ads, AWatchedVideoMutesTheGameIsCountedAndRewardsOnce)
{
    // Gives the weight a value to lose, so the check for 0 below means something.
    Andrio::AddInterValue("win");
    askForVideo();
    EXPECT_THAT(calls(), Contains("showRewardedVideoAd(game)"));
    send("onRewardedVideoAdPlayStart");
    EXPECT_EQ(engine::audio::masterVolume(), 0);
    EXPECT_EQ(GameData::getInfoToInt("interShowValue"), 0);
    send("onReward");
    // The sound returns with the reward and does not wait for the ad to close.
    EXPECT_EQ(engine::audio::masterVolume(), 1);
    EXPECT_EQ(AdData::video_cnt, 1);
    for (const char* counter : {"totalAdClick", "todayAdClick", "todayVideoPlayedCount"})
        EXPECT_EQ(GameData::getInfoToInt(counter), 1) << counter;
    // A repeated reward and the close that follows must add nothing to the outcomes.
    send("onReward");
    send("onRewardedVideoAdClosed");
    EXPECT_THAT(outcomes, ElementsAre("reward"));
}

TEST_F(Ads, AVideoClosedBeforeItsRewardFailsOnceAndNeverRewards)
{
    askForVideo();
    for (const char* message :
         {"onRewardedVideoAdPlayStart", "onRewardedVideoAdClosed", "onRewardedVideoAdClosed"})
        send(message);
    EXPECT_EQ(engine::audio::masterVolume(), 1);
    // A reward that comes after the failure has been reported is ignored, since the request is
    // already settled.
    send("onReward");
    EXPECT_THAT(outcomes, ElementsAre("failure"));
}

TEST_F(Ads, ARewardThatThrowsIsNotFollowedByTheFailure)
{
    Andrio::openRewardVedioAd(
        "WinPanel", [] { throw std::runtime_error("panel failed"); }, note("failure"));
    // The exception must not leave send(), and the request counts as settled although its callback
    // failed. Otherwise the close would report a failure for a video that was watched.
    send("onReward");
    send("onRewardedVideoAdClosed");
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(Ads, AVideoThatIsNotReadyIsAskedForAgainAfterFiveSeconds)
{
    answers["hasRewardedVideoAd"] = false;
    askForVideo();
    // The video becomes ready right after the request, so the delay alone holds it back: nothing
    // at 4.9 s, shown by 5.1 s.
    answers["hasRewardedVideoAd"] = true;
    runSeconds(4.9);
    EXPECT_THAT(calls(), Not(Contains("showRewardedVideoAd(game)")));
    runSeconds(0.2);
    EXPECT_THAT(calls(), Contains("showRewardedVideoAd(game)"));
}

TEST_F(Ads, AnInterstitialShownForAVideoRequestEarnsTheReward)
{
    askForVideo();
    send("onInterstitialAdShow");
    EXPECT_EQ(engine::audio::masterVolume(), 0);
    // For a video request the reward comes with the close of the interstitial, as no reward
    // message follows for that kind.
    send("onInterstitialAdClose");
    EXPECT_THAT(outcomes, ElementsAre("reward"));
}

TEST_F(Ads, TheDebugSwitchSkipsBothKindsAndCallsBackAtOnce)
{
    Basic::tmpDebug = true;
    askForVideo();
    Andrio::openInterstitialAd("WinPanel", note("go on"));
    EXPECT_THAT(outcomes, ElementsAre("reward", "go on"));
    // The plugin is not even asked whether an ad is ready.
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(engine::audio::masterVolume(), 1);
}

} // namespace
} // namespace tumblor::test

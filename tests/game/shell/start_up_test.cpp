/*
 * Checks the game from launch to start menu and the messages that can lie over it: busy overlay,
 * toast, tips and sound settings. The start-up tests stop and restart a local server, so that the
 * loading screen, a login and a lost link can be held and released at will. Several steps wait on
 * a condition instead of a fixed time, because the game notices a change of the link with a delay.
 * The message tests start with rewards switched off, and the sound test needs no running game.
 */
#include "engine/system/audio.hpp"
#include "engine/ui/image.hpp"
#include "foundation/global.hpp"
#include "game/shell/bgm_contrl.hpp"
#include "game/shell/main_ctr.hpp"
#include "game/shell/sound_contrl.hpp"
#include "net/net_work_ctrl.hpp"
#include "net/net_work_socket.hpp"
#include "server/local_server.hpp"
#include "state/game_data.hpp"
#include "support/journey.hpp"

namespace tumblor::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr std::string_view kNoRewards = R"({"sdk": {"rewardSwitch": false}})";

class StartUp : public Journey {
protected:
    LocalServer& server() { return *game().app().localServer(); }

    void launchWithTheServerDown()
    {
        launch(R"({"sdk": {"rewardSwitch": false, "inviteCode": "K7"}})");
        server().stop();
        // The first frame may have opened the link already; the game has to see it go.
        game().until([] { return NetWorkSocket::netWorkIsOffLine(); }, "the link to drop");
    }

    // The search text has no closing quote, so a step whose name merely begins with one of these
    // words matches too. Steps come out in the order of the log, repeats included, which is how a
    // second handover would show.
    std::vector<std::string> funnelSteps() const
    {
        std::vector<std::string> steps;
        for (const std::string& line : log().lines())
            for (const std::string step : {"launcher", "loading", "Sart"})
                if (line.find(R"("funnel":")" + step) != line.npos)
                    steps.push_back(step);
        return steps;
    }
};

TEST_F(StartUp, TheBarWaitsAtHalfForTheLoginAndThenHandsOverOnce)
{
    launchWithTheServerDown();
    game().step(3);
    // Without a login the bar stops at half, however long it waits; the game and its head display
    // stay hidden behind it.
    EXPECT_FLOAT_EQ(game().find("loadingBar").require<Image>().fill, 0.5F);
    EXPECT_FALSE(game().isVisible("gameObj"));
    EXPECT_FALSE(game().isVisible("headNode"));
    EXPECT_EQ(Global::MainCtr->QXJ_inviteCode, "K7");
    // Read before the server returns, so that the rise by exactly one proves a single handover.
    const int entries = GameData::getInfoToInt("isFirstEntry");

    server().start();
    game().until("gameObj");
    game().step(1);
    EXPECT_FALSE(game().isVisible("LoadinBg"));
    EXPECT_TRUE(game().isVisible("CreditNode"));
    EXPECT_EQ(GameData::getInfoToInt("isFirstEntry"), entries + 1);
    // At 60 frames a second the bar reaches 15 % a little before the launcher's 300 ms are over.
    EXPECT_THAT(funnelSteps(), ElementsAre("loading", "launcher", "Sart"));
}

TEST_F(StartUp, UntickingThePrivacyBoxAsksAgainAndBothPagesOpen)
{
    launchWithTheServerDown();
    // Tapping a ticked box brings up the question: agreeing leaves it ticked, refusing clears it.
    // The refusal comes last, so the loop ends with a cleared box.
    for (const bool agrees : {true, false}) {
        game().tap("clickCheckBox");
        game().tap(agrees ? "agreePrivate" : "disagreePrivate");
        EXPECT_FALSE(game().isVisible("privatePanel"));
        EXPECT_EQ(game().isVisible("checkBoxSelected"), agrees);
    }
    // Ticking a cleared box needs no answer; the tap alone is enough.
    game().tap("clickCheckBox");
    EXPECT_TRUE(game().isVisible("checkBoxSelected"));

    for (const bool terms : {true, false}) {
        game().tap(terms ? "consent/openTerms" : "consent/openPrivacy");
        EXPECT_EQ(game().isVisible("termsNode"), terms);
        EXPECT_EQ(game().isVisible("privateNode"), !terms);
        game().tap("closePrivacyTerms");
    }
}

TEST_F(StartUp, ComingBackFromTheBackgroundReconnectsOnlyWhenOffline)
{
    start(kNoRewards).pause();
    game().resume();
    // The link is still up, so coming back must not raise the busy overlay.
    EXPECT_FALSE(game().isVisible("mLoading"));

    server().stop();
    game().until([] { return !NetWorkCtrl::Instance().isNetValid(); }, "the drop");
    game().pause();
    game().resume();
    EXPECT_EQ(game().text("mLoading/label_msg"), "Loading");
    // The test's tap throws when something covers its target, so this proves that the overlay
    // blocks the menu.
    EXPECT_THROW(game().tap("ShopPanel"), std::runtime_error);
    server().start();
    // Both parts are needed: the link has to be valid again and the overlay has to have gone.
    game().until([&] { return NetWorkCtrl::Instance().isNetValid() && !game().isVisible("mLoading"); },
                 "the link");
}

TEST_F(StartUp, ABusyOverlayFromTheLoadingScreenDoesNotStayOverTheGame)
{
    launchWithTheServerDown();
    game().pause();
    game().resume();
    // Makes sure that there is an overlay to begin with, or the last check would pass without
    // testing anything.
    ASSERT_TRUE(game().isVisible("mLoading"));
    game().step(6);
    server().start();
    game().until("gameObj");
    EXPECT_FALSE(game().isVisible("mLoading"));
}

using Messages = Journey;

TEST_F(Messages, TheBusyOverlayCountsItsSecondsDown)
{
    start(kNoRewards);
    Global::showLoading("Wait", 2);
    for (const char* left : {"2se", "1se"}) {
        EXPECT_TRUE(game().isVisible("label_se"));
        EXPECT_EQ(game().text("label_se"), left);
        game().step(1);
    }
    // After two seconds just the counter goes; the overlay stays until something closes it.
    EXPECT_FALSE(game().isVisible("label_se"));
    EXPECT_TRUE(game().isVisible("mLoading"));
}

TEST_F(Messages, AToastRisesAndGoesWithoutTakingATap)
{
    start(kNoRewards);
    Global::Toast("Hello", {100, 500});
    game().step(1.4);
    EXPECT_EQ(game().text("Toast/msg"), "Hello");
    // It was placed at y = 500 and has risen by 85 at 1.4 s; by 1.5 s it is gone.
    EXPECT_EQ(game().find("Toast/bg").worldPosition(), Vec3(100, 585, 0));
    // The toast lies across this button.
    EXPECT_NO_THROW(game().tap("gameObj/SettingPanel"));
    game().step(0.1);
    EXPECT_FALSE(game().isVisible("Toast"));
}

TEST_F(Messages, ATipStaysUntilItIsClosed)
{
    start(kNoRewards);
    Global::TitleTip("Title", "Below");
    Global::Tip("On top");
    game().step(5);
    EXPECT_EQ(game().text("TitleTipsNode/title"), "Title");
    // The tip opened last lies on top, so it is closed first, and that uncovers the titled one
    // below.
    for (const auto& [tip, text] :
         {std::pair<std::string, std::string>{"Tips", "On top"}, {"TitleTipsNode", "Below"}}) {
        EXPECT_EQ(game().text(tip + "/msgLabel"), text);
        game().tap(tip + "/closePage");
        game().step(0.2);
        EXPECT_FALSE(game().isVisible(tip));
    }
}

TEST(Sound, EffectsAndMusicObeyThePlayersRecord)
{
    std::vector<std::string> played;
    audio::onPlay.add([&](std::string_view clip, float, float) { played.emplace_back(clip); });
    // The silent pass comes first: neither "putdown" nor the music may reach the record, and the
    // music player must be muted. The second pass adds one effect and one piece of music.
    for (const int on : {0, 1}) {
        GameData::musicSetting("eff", on);
        GameData::musicSetting("bgm", on);
        SoundContrl::playEffect(on == 1 ? "putup" : "putdown");
        BGMContrl::playBgm("Music/normalReward", 1);
        EXPECT_EQ(BGMContrl::MusicPlayer.isMuted(), on == 0);
    }
    // Neither call may add to the record: not the piece already started, and not a different one.
    BGMContrl::PlayMusic("Music/normalReward", 1);
    BGMContrl::PlayMusic("Music/gameOver", 1);
    EXPECT_THAT(played, ElementsAre("Music/putup", "Music/normalReward"));
}

} // namespace
} // namespace tumblor::test

#include "engine/system/settings.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/utils/codec.hpp"
#include "game/shell/head_contrl.hpp"
#include "platform/ad_data.hpp"
#include "state/card_data.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "support/journey.hpp"
#include "support/saved_state.hpp"

namespace tumblor::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Settings : public Journey {
protected:
    void arrive()
    {
        start(R"({"sdk": {"rewardSwitch": false},
                  "localServer": {"settings": {"contract": {"url": "https://example.org/say"}}}})");
    }

    void open() { tap("PlayScreen/SettingPanel"); }
    UtilityStandIn& device() { return game().app().plugins().utility; }

    void tapMascot(int times, double pause)
    {
        // The pause follows the last tap too, so five taps with 0.6 let three seconds pass before
        // the caller checks.
        while (times-- > 0) {
            game().tap("onHead");
            game().step(pause);
        }
    }
};

TEST_F(Settings, BothSwitchesAreStillOffAfterARestart)
{
    earlierRun([&] {
        arrive();
        open();
        tap("sound");
        tap("vibration");
        awaitReplies();
    });

    arrive();
    open();
    EXPECT_EQ(game().sprite("sound/imageRef"), "switch_off");
    EXPECT_EQ(game().sprite("vibration/imageRef"), "switch_off");
    EXPECT_EQ(game().find("voiceText").require<engine::Text>().color, engine::Color::rgb(0xD6DAE3));
    EXPECT_EQ(GameData::musicSetting("eff"), 0);

    // Only the sound is turned back on, so vibration must stay off: each switch keeps its own
    // value.
    tap("sound");
    EXPECT_EQ(game().sprite("sound/imageRef"), "switch_on");
    EXPECT_EQ(engine::settings::volume(), 1);
    EXPECT_EQ(savedState()["GameData"]["musicSetting"]["eff"], 1);
    EXPECT_FALSE(engine::settings::vibration());
}

TEST_F(Settings, TheContactPageShowsAndCopiesTheServersLink)
{
    arrive();
    open();
    tap("CallOpenContactUs");
    EXPECT_THAT(game().text("Usdesc"), EndsWith("https://example.org/say"));
    tap("copyUrl");
    EXPECT_EQ(device().copied(), "https://example.org/say");

    tap("Contactus/CloseView");
    // The page has just been closed, so its being visible again can only come from this call.
    Global::HeadCtr->openContractUsPanel();
    EXPECT_TRUE(game().isVisible("Usdesc")) << "under its other name";
}

TEST_F(Settings, TheLegalPagesOpenAtTheirStartAndScroll)
{
    arrive();
    open();
    for (const std::string page : {"TermsPanel", "PrivacyPanel"}) {
        tap("CallOpen" + page);
        const engine::Object& content = game().find(page + "/Content");
        EXPECT_EQ(content.position.y, 0) << page;
        engine::input::turnWheel({0, 0}, -1);
        game().step(0.5);
        EXPECT_GT(content.position.y, 0) << page;
        tap(page + "/CloseView");
    }
    tap("SettingPanel/CloseView");
    EXPECT_FALSE(game().isVisible("onHead"));
}

TEST_F(Settings, FiveQuickTapsOpenTheDebugPanelAndAnySixthTheRating)
{
    arrive();
    open();
    // Pace matters for the debug panel but not for the rating: five taps 0.6 apart open neither
    // and the sixth opens the rating, while five taps 0.4 apart open the debug panel at the fifth.
    tapMascot(5, 0.6);
    EXPECT_FALSE(game().isVisible("GMNode"));
    EXPECT_FALSE(game().isVisible("Rating"));
    tapMascot(1, 0.3);
    tap("Rating/closePage");

    tapMascot(4, 0.4);
    EXPECT_FALSE(game().isVisible("GMNode"));
    tapMascot(1, 0);
    EXPECT_TRUE(game().isVisible("GMNode"));
}

/// A player who has watched enough videos to be asked.
class RatingPrompt : public Settings {
protected:
    void SetUp() override
    {
        arrive();
        // These have to be set before open(), because opening the settings is what brings up the
        // prompt.
        CardData::isQXJ_OPEN = true;
        AdData::video_cnt = 15;
        open();
    }

    // Acts as well as asks: the settings are left open, and after a true answer the rating is left
    // open too.
    bool isAskedAgain()
    {
        tap("SettingPanel/CloseView");
        open();
        return game().isVisible("Rating");
    }

    int litStars(const char* row)
    {
        return static_cast<int>(std::ranges::count_if(
            game().find(row).children(), [](const auto* place) { return place->part("star").isVisible(); }));
    }
};

TEST_F(RatingPrompt, ClosingItChangesNothingAndNoPutsItOff)
{
    tap("gotoPage2");
    // With no star chosen this button stores nothing, so isRating stays 0.
    tap("btn_ok_d");
    EXPECT_EQ(OtherData::getInfoToInt("isRating"), 0);
    tap("star2Bgs");
    tap("Rating/closePage");

    ASSERT_TRUE(isAskedAgain());
    tap("gotoPage2");
    EXPECT_EQ(litStars("selectNode2"), 2);
    EXPECT_TRUE(game().isVisible("btn_ok"));
    tap("Rating/closePage");

    ASSERT_TRUE(isAskedAgain());
    // Closing alone brought the prompt back, with the two stars kept; this answer stores an
    // interval of 1 and the next opening stays quiet.
    tap("onBtnPage1No");
    EXPECT_EQ(savedState()["OtherData"]["rating_interval"], 1);
    EXPECT_FALSE(isAskedAgain());
}

TEST_F(RatingPrompt, FourStarsLeadToTheStore)
{
    tap("gotoPage2");
    tap("star4Bgs");
    tap("btn_ok");
    EXPECT_TRUE(log().has("markApp"));
    EXPECT_FALSE(isAskedAgain());
}

// The paths part between three and four stars: four log markApp, three must not.
TEST_F(RatingPrompt, ThreeStarsLeadToAMail)
{
    tap("gotoPage2");
    tap("star3Bgs");
    tap("btn_ok");
    EXPECT_FALSE(log().has("markApp"));
    EXPECT_EQ(litStars("starNode3"), 3);

    tap("Rating/copyUrl");
    EXPECT_EQ(device().copied(), "https://example.org/say");
    tap("onBtnConnectUs");
    EXPECT_THAT(device().opened(),
                HasSubstr("?subject=" + Utils::UrlEncode("Tumblor_Feedback_3_20240305") + "&"));
    EXPECT_FALSE(isAskedAgain());
}

} // namespace
} // namespace tumblor::test

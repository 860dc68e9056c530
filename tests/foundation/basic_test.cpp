/*
 * Checks the client's configuration, the switch that shows rewards, and the toast and loading
 * shortcuts. Much of what is tested is static state that outlasts a call, so tests set the flags
 * they depend on or start from Basic::init. The last test runs a started game and steps its clock
 * to follow the loading overlay.
 */
#include "foundation/basic.hpp"

#include "foundation/events/notificationcenter.hpp"
#include "foundation/global.hpp"
#include "state/card_data.hpp"
#include "state/other_data.hpp"
#include "support/event_probe.hpp"
#include "support/journey.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tumblor {
namespace {

TEST(ClientConfiguration, WithoutANativeLayerIsABrowserWithThePackagedCredentials)
{
    Basic::init();
    EXPECT_TRUE(Basic::isBrowser() && Basic::isDebug());
    EXPECT_FALSE(Basic::isPimo);
    EXPECT_THAT(Basic::appKey(), testing::MatchesRegex("[0-9]{9}"));
    EXPECT_THAT(Basic::appSecret(), testing::MatchesRegex("[0-9a-zA-Z]{32}"));
}

TEST(ClientConfiguration, TakesTheNativeAnswerUpToAKeyThatItLacks)
{
    const std::string secret = Basic::appSecret(); // NOLINT(performance-*): to see that it stays
    Value info = parseJson(R"({"type": "test", "pg_ver": 2.5, "isPimo": "True", "appKey": 123})");
    // The answer has no appSecret, so applying it throws, but what came before stays applied: the
    // numbers 2.5 and 123 as text, and "True" as a flag.
    EXPECT_ANY_THROW(Basic::applyVersionInfo(info));
    EXPECT_EQ(Basic::VERSION + ' ' + Basic::appKey(), "2.5 123");
    EXPECT_TRUE(Basic::isPimo && Basic::isDebug() && !Basic::isBrowser());

    // A null secret also throws and keeps the old one, while a null isPimo turns the flag off.
    info.update({{"type", "store"}, {"isPimo", nullptr}, {"appSecret", nullptr}});
    EXPECT_ANY_THROW(Basic::applyVersionInfo(info));
    EXPECT_EQ(Basic::appSecret(), secret);
    EXPECT_FALSE(Basic::isPimo || Basic::isDebug());
    Basic::tmpDebug = true;
    EXPECT_TRUE(Basic::isDebug());
}

TEST(RewardGate, FollowsTheRemoteSwitchWithTheSdkAndTheLocalOneWithout)
{
    EXPECT_FALSE(Global::showAward());
    const CardData section;
    test::EventProbe refreshes(EventID::FRESH_FLAG);
    // With the SDK the result equals the remote switch, whatever the others say. Without it the
    // local flag decides, and the shield overrules that flag.
    const struct {
        bool sdk, remote, shield, local, open;
    } cases[] = {
        {true, true, true, false, true},    {true, false, false, true, false},
        {false, true, true, true, false},   {false, false, false, true, true},
        {false, true, false, false, false},
    };
    for (const auto& row : cases) {
        Basic::isPimo = row.sdk;
        notify(EventID::QXJ_OPEN, row.remote);
        OtherData::isShield = row.shield;
        CardData::isFlag = row.local;
        // The row has to be a reference into the table, or the subtraction would not give its
        // index.
        EXPECT_EQ(Global::showAward(), row.open) << "row " << &row - cases;
    }
    // One refresh for each notification, even where the switch keeps its value.
    EXPECT_EQ(refreshes.count, std::ssize(cases));
}

TEST(Shortcuts, BeforeTheShellAToastIsAnErrorAndTheOverlayIsNot)
{
    EXPECT_ANY_THROW(Global::Toast("too early"));
    EXPECT_NO_THROW(Global::showLoading("too early", 1));
    EXPECT_NO_THROW(Global::closeLoading());
}

using BusyOverlay = test::Journey;

TEST_F(BusyOverlay, GoesFiveSecondsAfterEachShowingWhateverCameBetween)
{
    // The first showing is due to close at 5 seconds and the second, made at 3, at 8. At 5.1 the
    // first close has already hidden the second showing. The third, made at 5.1, is gone at 8.1
    // instead of lasting until 10.1.
    start(R"({"sdk": {"rewardSwitch": false}})");
    Global::showLoading("first", 0);
    game().step(3);
    Global::showLoading("second", 0);
    game().step(2.1);
    EXPECT_FALSE(game().isVisible("mLoading"));

    // The second showing's close still comes, and takes a third showing with it early.
    Global::showLoading("third", 0);
    EXPECT_TRUE(game().isVisible("mLoading"));
    game().step(3);
    EXPECT_FALSE(game().isVisible("mLoading"));
}

} // namespace
} // namespace tumblor

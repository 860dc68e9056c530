/*
 * Checks the calls to the native utility plugin: what happens without it, in a plain build, on bad
 * answers and with vibration switched off. An answer passes through the encoded message format
 * before it becomes a map, so tests build theirs with NetWork::PubComEncode. The plugin's replies
 * are set in answers, and calls() shows which operations really reached it.
 */
#include "platform/native_interface.hpp"

#include "foundation/basic.hpp"
#include "foundation/net_work.hpp"
#include "platform/andrio.hpp"
#include "state/game_data.hpp"
#include "support/captured_log.hpp"
#include "support/recorded_plugins.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::test {
namespace {

using engine::java::Text;
using testing::ElementsAre;
using testing::IsEmpty;

using UtilityBridge = RecordedPlugins;

TEST(MissingUtilityPlugin, MakesAPlainBuild)
{
    // No plugins are set up in this test. The operation is written to the log instead, with its
    // three arguments run together.
    const CapturedLog log;
    EXPECT_TRUE(isMissing(Andrio::getVerInfo()));
    Andrio::sendEmail("a", "b", "c");
    EXPECT_TRUE(log.has("白包调用:email,参数:abc"));
}

TEST_F(UtilityBridge, APlainBuildSkipsEveryOperationAndIsAskedAboutEachTime)
{
    answers["isWhite"] = true;
    EXPECT_TRUE(isMissing(Andrio::getSysInfo()));
    Andrio::copy("skipped");
    // Takes effect on the very next call, so the reply to "isWhite" must not be remembered.
    answers["isWhite"] = false;
    Andrio::copy("sent");
    EXPECT_THAT(calls(), ElementsAre("copy(sent)"));
}

TEST_F(UtilityBridge, AnEmptyAnswerIsNoMapAndAnyOtherNonMapIsAnError)
{
    // A default-made text and an empty one are both treated as no answer, without an exception.
    for (const Text& nothing : {Text(), Text("")}) {
        answers["getDevice"] = nothing;
        EXPECT_TRUE(isMissing(Andrio::getSysInfo()));
    }
    // The first is a proper message that holds an array, the second cannot be decoded at all.
    for (const std::string& wrong : {NetWork::PubComEncode("[1]"), std::string("not a message")}) {
        answers["getDevice"] = Text(wrong);
        EXPECT_THROW(Andrio::getSysInfo(), std::runtime_error);
    }
}

TEST_F(UtilityBridge, TheVersionInformationNeverReachesTheLogEvenWhenItIsBroken)
{
    const CapturedLog log;
    const std::string whole =
        R"({"type":"t","pg_ver":"2","isPimo":true,"appKey":"KEY1","appSecret":"SECRET2"})";
    // Dropping the last two characters removes the closing quote and brace, so the broken text
    // still contains the whole appSecret and could leak it through a parse error.
    for (const std::string& json : {whole, whole.substr(0, whole.size() - 2)}) {
        const std::string message = NetWork::PubComEncode(json);
        answers["loadData"] = Text(message);
        // Turns the exception of the broken round into a logged error, so that the test can go on
        // and examine the log.
        engine::log::guarded(Basic::init);
        EXPECT_FALSE(log.has(message));
    }
    // The broken round must leave the values of the good one in place, and it alone accounts for
    // the single error below.
    EXPECT_EQ(Basic::appSecret(), "SECRET2");
    EXPECT_EQ(log.errors().size(), 1U);
    EXPECT_FALSE(log.has("KEY1") || log.has("SECRET2"));
}

TEST_F(UtilityBridge, VibrationFollowsTheShakeSetting)
{
    // The fraction is cut off, not rounded: 30.9 becomes 30.
    Andrio::setVibrator(30.9F, 1);
    EXPECT_THAT(calls(), ElementsAre("vibrator(30, 1)"));
    GameData::musicSetting("shake", 0);
    Andrio::setVibrator(30, 1);
    EXPECT_THAT(calls(), IsEmpty());
}

} // namespace
} // namespace tumblor::test

/*
 * Checks how LocalSave keeps texts in the preferences: scrambled when Basic::nativeType is "store"
 * and as they are when it is "browser", with either kind readable in both modes.
 */
#include "state/local_save.hpp"

#include "engine/system/preferences.hpp"
#include "foundation/basic.hpp"

#include <gmock/gmock.h>

namespace tumblor {
namespace {

using engine::preferences::getString;

TEST(LocalSave, ScramblesEachWriteAfreshOnADevice)
{
    Basic::nativeType = "store";
    LocalSave::setItem("first", "abc");
    LocalSave::setItem("second", "abc");
    // After the mark, 48 characters of payload take one of salt after each eight but the last,
    // which gives 48 + 5 = 53.
    EXPECT_THAT(getString("first"), testing::MatchesRegex("-.{53}"));
    EXPECT_NE(getString("first"), getString("second"));

    // Put together by hand around a cipher text of the openssl command.
    EXPECT_EQ(LocalSave::LocalDecode("-S2V5MTIzQNDVmaWxsQcGpUWGlWQTGpLMkU9QRklMTEl2QNjc4OTAx"), "abc");
}

TEST(LocalSave, AnyValueWrittenInOneModeReadsBackInTheOther)
{
    for (const auto& [writer, reader] : {std::pair("browser", "store"), {"store", "browser"}}) {
        // "-" and "-12" begin like a scrambled text, so a plain value must not be taken for one by
        // its first character alone.
        for (const char* value : {"{}", "", "-", "-12", "名字"}) {
            Basic::nativeType = writer;
            LocalSave::setItem("key", value);
            Basic::nativeType = reader;
            EXPECT_EQ(LocalSave::getItem("key"), value) << writer;
        }
    }
    LocalSave::setItem("key", "plain");
    EXPECT_EQ(getString("key"), "plain");
}

TEST(LocalSave, IntegersAreNeverNegative)
{
    EXPECT_EQ(LocalSave::getIntItem("key"), 0);
    for (const auto& [text, number] : {std::pair("12", 12), {"-12", 0}}) {
        LocalSave::setItem("key", text);
        EXPECT_EQ(LocalSave::getIntItem("key"), number);
    }
    // A negative number becomes 0, but a fraction throws instead of being cut.
    LocalSave::setItem("key", "1.5");
    EXPECT_ANY_THROW(LocalSave::getIntItem("key"));
}

} // namespace
} // namespace tumblor

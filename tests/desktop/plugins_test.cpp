#include "desktop/plugins.hpp"

#include "foundation/basic.hpp"
#include "platform/andrio.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tumblor::test {
namespace {

TEST(UtilityStandIn, AnswersWithTheUsersLocaleUnderWhatTheConfigSays)
{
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
    Andrio::sendEmail("?@b", "&", " ");
    EXPECT_EQ(plugins.utility.opened(), "mailto:%3f@%62?subject=%26&body=%20");
}

} // namespace
} // namespace tumblor::test

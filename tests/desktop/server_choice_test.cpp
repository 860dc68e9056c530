/*
 * Tests which server the game logs in to: a local one when the config names no host, otherwise
 * that host or an address it has stored since. The fixture's start repeats the app's own order,
 * from plugins through chooseServer and Basic::init to the login. A scripted server plays the
 * remote side, and a finished login shows as an entry in callbacks.
 */
#include "desktop/server_choice.hpp"

#include "desktop/plugins.hpp"
#include "state/other_data.hpp"
#include "support/link.hpp"
#include "support/temp_folder.hpp"

namespace tumblor::test {
namespace {

// Stored as the next address where a test must show that it is passed over: a login that still
// succeeds cannot have used it.
const std::string kDeadAddress = "ws://127.0.0.1:1/websocket";

class ServerChoice : public ScriptedLinkTest {
protected:
    ServerChoice() { config["version"].update(Value{{"appKey", kKey}, {"appSecret", kSecret}}); }

    /// Starts as the app does.
    void start()
    {
        // The order matters: Basic::init needs the plugins, and the login uses Basic::server once
        // the server has been chosen. A second start replaces the plugins and the local server of
        // the first.
        plugins.emplace(config, Desktop::Absent);
        local = chooseServer(config, folder.path());
        Basic::init();
        beginLogin(Basic::server);
    }

    // Declared first and so destroyed last, after the local server that keeps its database in it.
    TempFolder folder;
    Value config = Basic::packagedConfig();
    std::optional<DesktopPlugins> plugins;
    std::unique_ptr<LocalServer> local;
};

TEST_F(ServerChoice, WithoutAHostTheGameLogsInLocallyWhereverAnotherServerHasSentIt)
{
    OtherData::nextURL(kDeadAddress);
    start();
    ASSERT_TRUE(eventually([&] { return !callbacks.empty(); }));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "server.db"));
    EXPECT_EQ(log.count("UmengOnEvemtALL_Server_start1"), 1);
    EXPECT_EQ(log.count("UmengOnEvemtALL_hasBonus_ALL"), 1);
}

TEST_F(ServerChoice, APlainBuildLogsInWithThePackagedKeyAndSecret)
{
    // The fixture put the test's own key and secret into the config, so this login works only if a
    // plain build makes the local server expect the packaged pair instead.
    Basic::appKey(toText(Basic::packagedConfig()["version"]["appKey"]));
    Basic::appSecret(toText(Basic::packagedConfig()["version"]["appSecret"]));
    config["plainBuild"] = true;
    start();
    EXPECT_TRUE(eventually([&] { return !callbacks.empty(); }));
}

TEST_F(ServerChoice, AHostGetsTheNativeConnectionDataAndNoLocalServerStarts)
{
    config["version"].update(Value{{"host", server.address()}, {"pg", "other"}});
    config["device"] = {{"country", "DE"}};
    OtherData::nextURL(kDeadAddress);
    start();
    EXPECT_EQ(local, nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    const Value login = acceptRegistration();
    EXPECT_EQ(login["headers"]["x-ca-deviceid"][0], "@" + kKey);
    EXPECT_EQ(login["body"]["data"]["pg"], "other");
    EXPECT_EQ(login["body"]["data"]["info"]["country"], "DE");
    EXPECT_EQ(keysOf(login["body"]["data"]["info"]).back(), "uid");

    // What this server stores still holds at the next start with the same host.
    ScriptedServer next;
    // The dead address was stored before this host was first used and was ignored. This one is
    // stored after it, so it wins over the host in the config.
    OtherData::nextURL(next.address());
    leaveServer();
    start();
    EXPECT_TRUE(next.next().bytes.starts_with("RG#"));
}

TEST_F(ServerChoice, AConfigThatCannotWorkIsRefusedAtTheStart)
{
    for (const char* changes : {R"({"version": {"host": "example.org:443"}})",
                                R"({"version": {"appSecret": ""}})", R"({"localServer": {"settings": 7}})"}) {
        Value changed = config;
        changed.merge_patch(parseJson(changes));
        EXPECT_ANY_THROW(chooseServer(changed, folder.path())) << changes;
    }
}

} // namespace
} // namespace tumblor::test

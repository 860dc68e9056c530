/*
 * Opens the debug panel in a started game and checks what its buttons change: balances, levels,
 * videos, switches, language, region and a full wipe. openAs starts the game with or without the
 * debug flag on the local server's account, and the tests then work by taps on named nodes.
 * Results are read back from the screen, from the static game state, from the save and from the
 * server. The wipe tests depend on message order, so one of them cuts the link first and the other
 * plays its first half as an earlier run.
 */
#include "engine/scene/scene.hpp"
#include "foundation/basic.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "net/net_work_ctrl.hpp"
#include "net/protocol_code.hpp"
#include "screens/debug/gm_node.hpp"
#include "server/local_server.hpp"
#include "state/card_manager.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"
#include "support/journey.hpp"
#include "support/saved_state.hpp"

namespace tumblor::test {
namespace {

using testing::StartsWith;

class DebugPanel : public Journey {
protected:
    // The five taps bring up the panel for either kind of account. The flag decides whether
    // BtnBase, which holds the buttons, is shown with it.
    void openAs(bool debugAccount)
    {
        start(toJson({{"sdk", {{"rewardSwitch", false}}},
                      {"device", {{"langCode", "en"}, {"country", "US"}}},
                      {"localServer", {{"debugAccount", debugAccount}}}}));
        tap("PlayScreen/SettingPanel");
        tapMascot(5);
    }

    void tapMascot(int times)
    {
        // The settling step comes once, after the last tap, and not between the taps.
        while (times-- > 0)
            game().tap("onHead");
        game().step(0.3);
    }

    /// Taps the chooser's item of that caption.
    void choose(std::string_view chooser, std::string_view caption)
    {
        // Both choosers name their items countryItem, so the chooser must be opened first. The
        // search starts with an empty name and so always moves to place 0 before reading a label;
        // a caption in third place is found after trying 0, 1 and 2. The loop has no upper bound,
        // so the caption has to be in the list.
        tap(chooser);
        std::string item;
        for (int place = 0; item.empty() || game().text(item + "/btn_label") != caption; ++place)
            item = "countryItem[" + std::to_string(place) + "]";
        tap(item);
    }

    // The result is dereferenced unchecked, so the panel must already be in the scene.
    GMNode& panel() { return *engine::scene::findComponent<GMNode>(); }
};

TEST_F(DebugPanel, AnOrdinaryAccountCanReadItButDoNothing)
{
    openAs(false);
    EXPECT_EQ(game().text("TextBase/uuid"), "uid:" + OtherData::userid);
    EXPECT_THAT(game().text("TextBase/language"), StartsWith("本次语言选择：en\n(android) langCode:en\n"));
    EXPECT_EQ(game().text("TextBase/top"), "Top: 10:0 20:0 30:0 40:0 50:0");
    ASSERT_FALSE(game().isVisible("BtnBase"));

    // At level 0 the buttons that lower the level would have nothing to change, and a missing
    // guard could go unnoticed. The snapshots are taken after this line so that the new level
    // belongs to them.
    GameData::Level(5);
    const std::string before = LocalData::document();
    const std::size_t linesBefore = log().lines().size();
    // The buttons are hidden, so their handlers are called directly: hiding alone must not be what
    // protects the account.
    for (engine::Button* button : game().find("BtnBase").getAll<engine::Button>()) {
        button->onPointerTap();
        EXPECT_EQ(LocalData::document(), before) << button->object().name;
        EXPECT_EQ(log().lines().size(), linesBefore) << button->object().name << " has called out";
    }
    panel().onBtnCountryItem("BR");
    EXPECT_EQ(OtherData::giftCurrency, "USD");
    EXPECT_FALSE(Global::showAward());
    EXPECT_FALSE(Basic::tmpDebug);
    EXPECT_FALSE(game().isVisible("countryNodeMain"));
}

TEST_F(DebugPanel, AFlaggedAccountChangesBalancesLevelsAndVideos)
{
    openAs(true);
    tap("onBtnAddCoin");
    tap("onBtnAddDiamons");
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 1'000'000);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 5000);

    // The list runs 0, 1, 2, 1, 1, 0. Lowering stops at level 1, and level 0 is reached by
    // onFirstLevel.
    const std::pair<const char*, int> steps[] = {
        {"onAddLevel", 1}, {"onAddLevel", 2}, {"onLowerLevel", 1}, {"onLowerLevel", 1}, {"onFirstLevel", 0},
    };
    for (const auto& [button, level] : steps) {
        tap(button);
        EXPECT_EQ(savedState()["GameData"]["currentLevel"], level) << button;
        EXPECT_EQ(game().text("Text_CurrentLevelIndex"), std::to_string(level)) << button;
    }

    tap("onBtnAdd004");
    EXPECT_TRUE(log().has("onAdRevenueadRevenue:0.004"));

    tap("onBtnAddVideo");
    // The number is kept by the server, so it has to be waited for.
    game().until([&] { return game().app().localServer()->watchedVideos(OtherData::userid) == 50; },
                 "50 videos");
}

TEST_F(DebugPanel, ItsSwitchesActWhenTappedAndNotWhenItIsFilled)
{
    openAs(true);
    tap("btn_flag");
    tap("btn_AD");
    EXPECT_TRUE(Basic::tmpDebug);
    EXPECT_TRUE(game().isVisible("PlayScreen/ApplyPanel"));
    tap("btn_flag");
    EXPECT_FALSE(game().isVisible("PlayScreen/ApplyPanel"));

    // Turns both states round without touching the switches: the award is on again and tmpDebug is
    // off. Refilling the panel must show this, and must not run the switches' own actions, which
    // would flip the states back.
    Basic::tmpDebug = false;
    notify(EventID::QXJ_OPEN, true);
    panel().initGMNode();
    EXPECT_TRUE(game().isVisible("btn_flag/On"));
    EXPECT_FALSE(game().isVisible("btn_AD/On"));
    EXPECT_TRUE(Global::showAward());
    EXPECT_FALSE(Basic::tmpDebug);
}

TEST_F(DebugPanel, SwitchesLanguageAndRegionOnTheOpenScreens)
{
    openAs(true);
    choose("Language", "pt");
    EXPECT_EQ(game().text("Language/Text"), "语言选择:pt");
    EXPECT_EQ(game().text("voiceText"), "Efeitos de som");
    choose("Language", "系统默认");
    EXPECT_EQ(game().text("voiceText"), "Sound effects");

    choose("Country", "BR-BRL");
    // The choice replaces the currency and leaves the country, so BR-BRL on a US device reads
    // US-BRL.
    EXPECT_EQ(game().text("Country/Text"), "地区选择:US-BRL");
    choose("Country", "系统默认");
    EXPECT_EQ(game().text("Country/Text"), "地区选择:US-USD");

    OtherData::GMSwitch = missing();
    tap("Country");
    EXPECT_EQ(game().find("countryNodeMain/Content").children().size(), 1);
}

TEST_F(DebugPanel, AWipeSendsTheServerOnlyTheEmptiedState)
{
    openAs(true);
    tap("onAddLevel");
    // Replies to earlier messages must be in before the link is cut, or they would blur the count
    // of unanswered ones.
    awaitReplies();
    LocalServer& server = *game().app().localServer();
    server.stop();
    game().until([] { return !NetWorkCtrl::Instance().isNetValid(); }, "the link to drop");

    // Kept until the link is back, so that every message of the wipe can be counted.
    const std::size_t before = NetWorkCtrl::Instance().unanswered();
    tap("onBtnRenew");
    EXPECT_EQ(NetWorkCtrl::Instance().unanswered() - before, 1);
    const Value& sent = ProtocolCode::C2S_preference["data"];
    EXPECT_EQ(sent["key"], "LocalData");
    // The state travels as JSON text inside the message, so it is parsed separately.
    const Value wiped = parseJson(toText(sent["value"]));
    for (const char* section : {"GameData", "RedeemAward", "OtherData"})
        EXPECT_EQ(wiped[section], Value::object()) << section;

    server.start();
    awaitReplies();
    EXPECT_EQ(server.preferences(OtherData::userid)["LocalData"], toText(sent["value"]));
}

TEST_F(DebugPanel, AfterAWipeTheGameGoesOnAsAFreshInstall)
{
    constexpr int kPiece = 1010000;
    earlierRun([&] {
        openAs(true);
        tap("onBtnAddCoin");
        tap("onAddLevel");
        CardManager::Instance().AddNumberOfCards(kPiece, 7);
        const auto mirrored = [&] {
            return game().app().localServer()->preferences(OtherData::userid)["LocalData"];
        };

        tap("onBtnRenew");
        // Looks for the exact text of an emptied section, which shows that the wiped state, and
        // not an earlier one, has reached the server.
        game().until([&] { return mirrored().find(R"("GameData":{})") != std::string::npos; }, "the mirror");
        game().step(1);
        EXPECT_EQ(game().text("coinNum"), "0");
        tap("onBtnClose");
        tap("SettingPanel/CloseView");
        // Playing on after the wipe makes the game write new progress over the emptied state,
        // which the next run then loads.
        game().play(3);
        awaitReplies();
    });

    openAs(true);
    EXPECT_EQ(GameData::Level(), 0);
    EXPECT_EQ(std::ranges::find(CardManager::Instance().GetAllCard(), kPiece, &CardInfo::id)->number, 0);
    // Three seconds of play earn a few coins. The upper bound tells them from the 1,000,000 that
    // were added before the wipe.
    EXPECT_GT(RedeemAward::getCurrentCoin(), 0);
    EXPECT_LT(RedeemAward::getCurrentCoin(), 10000);
}

} // namespace
} // namespace tumblor::test

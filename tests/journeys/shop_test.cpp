/*
 * Plays the skin shop, where skins are bought with coins or diamonds, or earned by meeting a
 * condition, and then worn. select() taps a tile, and the outcome is read from three marks on the
 * tiles, the ball that is shown, the balances and the saved state. Progress is set before the shop
 * is opened or a tile is tapped, because those are the moments at which an earned skin is
 * unlocked.
 */
#include "engine/scene/scene.hpp"
#include "engine/system/preferences.hpp"
#include "engine/ui/input.hpp"
#include "game/ball/game_controller.hpp"
#include "screens/shop/shop_panel_view.hpp"
#include "state/game_data.hpp"
#include "state/redeem_award.hpp"
#include "support/journey.hpp"
#include "support/saved_state.hpp"

namespace tumblor::test {
namespace {

using testing::ElementsAre;

class Shop : public Journey {
protected:
    void arrive(std::string_view language = "en")
    {
        // Only langCode varies while local stays en_US, so a Spanish text proves that langCode
        // decides.
        start(toJson(
            {{"sdk", {{"rewardSwitch", false}}}, {"device", {{"langCode", language}, {"local", "en_US"}}}}));
    }

    void open() { tap("PlayScreen/ShopPanel"); }

    void close() { tap("ShopPanel/CloseView"); }

    // A tile and its ball share the skin's name, so the parent in the path tells them apart:
    // _dataRootObject for tiles, _rootTf for balls.
    void select(const std::string& skin) { game().tap("_dataRootObject/" + skin); }
    bool wears(const std::string& skin) { return game().isVisible("_rootTf/" + skin); }
    float fill() { return game().find("barBg/bar").require<engine::Image>().fill; }
    ShopPanelView& shop() { return *engine::scene::findComponent<ShopPanelView>(); }

    /// The skins on whose tiles that mark shows, or does not.
    std::vector<std::string> tiles(const char* mark, bool shown = true)
    {
        // Names keep the order of the tiles in the scene, which the ElementsAre checks depend on.
        std::vector<std::string> skins;
        for (const engine::Object* tile : game().find("_dataRootObject").children())
            if (tile->part(mark).isActive() == shown)
                skins.push_back(tile->name);
        return skins;
    }
};

TEST_F(Shop, ABoughtAndAnEarnedSkinAreStillThereAfterARestart)
{
    earlierRun([&] {
        arrive();
        RedeemAward::updateCoidNumber(20000, RedeemAward::kAdd);
        open();
        select("wangqiu");
        EXPECT_EQ(game().text("_buyButton/Text"), "8,000");
        EXPECT_TRUE(wears("default"));
        game().tap("_buyButton");
        EXPECT_TRUE(wears("wangqiu"));
        // The skin is owned by now, so a second click must not charge again: 20000 less one
        // payment of 8000 leaves the 12000 checked after the restart.
        shop().OnItemBuyClick();

        // lanqiu is earned at level 3 and the level is then put back to 0, so after the restart it
        // can only be unlocked from the stored record.
        GameData::Level(3);
        select("lanqiu");
        EXPECT_TRUE(wears("lanqiu"));
        GameData::Level(0);
        awaitReplies();
    });

    arrive();
    EXPECT_TRUE(wears("lanqiu"));
    open();
    EXPECT_TRUE(wears("lanqiu"));
    EXPECT_THAT(tiles("Lock", false), ElementsAre("default", "wangqiu", "lanqiu"));
    EXPECT_THAT(tiles("On"), ElementsAre("lanqiu"));
    EXPECT_THAT(tiles("Background"), ElementsAre("lanqiu"));

    select("wangqiu");
    EXPECT_TRUE(wears("wangqiu"));
    EXPECT_FALSE(game().isVisible("_buyButton"));
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 12000);
}

TEST_F(Shop, APriceHasToBeMetInFullAndInItsOwnCurrency)
{
    arrive();
    RedeemAward::updateCoidNumber(7999, RedeemAward::kAdd);
    RedeemAward::updateDiamondNum(499.5, RedeemAward::kAdd);
    open();
    for (const auto& [skin, icon] : {std::pair{"wangqiu", "head_coin"}, {"xiao", "head_diamond"}}) {
        select(skin);
        EXPECT_EQ(game().sprite("_buyButton/Icon"), icon);
        game().tap("_buyButton");
        EXPECT_TRUE(wears("default")) << skin;
    }

    // This brings 499.5 to exactly 500, which the purchase takes down to 0. xiao is still selected
    // from the last round of the loop, so no new tap on its tile is needed.
    RedeemAward::updateDiamondNum(0.5, RedeemAward::kAdd);
    game().tap("_buyButton");
    EXPECT_TRUE(wears("xiao"));
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 0);
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 7999);
}

TEST_F(Shop, EachConditionShowsItsOwnProgress)
{
    // The bar follows the ratio, 12/20 giving 0.6, except that small progress is drawn larger:
    // 6/300 would be 0.02 but shows 0.075, while 0/5 stays empty.
    const struct {
        const char* skin;
        const char* condition;
        const char* progress;
        float fill;
    } cases[] = {
        {"guilian", "Complete 20 levels", "12/20", 0.6F},
        {"daodan", "The highest score reaches 300", "6/300", 0.075F},
        {"zuqiu", "Play the game 15 times（including losing)", "3/15", 0.2F},
        {"bishou", "Respawn 5 times after losing the game", "0/5", 0},
    };
    earlierRun([&] {
        arrive();
        engine::preferences::setInt(GameController::BEST_SCORE_PREFS_NAME, 6);
    });
    arrive();
    GameData::Level(12);
    GameData::setInfoToInt("playGameNum", 3);
    open();
    for (const auto& each : cases) {
        select(each.skin);
        EXPECT_EQ(game().text("_tips"), each.condition);
        EXPECT_EQ(game().text("_percentTips"), each.progress);
        EXPECT_FLOAT_EQ(fill(), each.fill);
        EXPECT_TRUE(wears("default"));
    }
}

TEST_F(Shop, TellsASpanishPlayerThatLossesCountAsGamesPlayed)
{
    arrive("es");
    open();
    select("zuqiu");
    EXPECT_EQ(game().text("_tips"), "Juega 15 veces (incluidas las derrotas)");
}

TEST_F(Shop, OpeningItCatchesUpWithThePlay)
{
    arrive();
    // Set before the first opening, which unlocks lanqiu without a tap but does not put it on.
    GameData::Level(3);
    open();
    EXPECT_THAT(tiles("Lock", false), ElementsAre("default", "lanqiu"));
    EXPECT_TRUE(wears("default"));
}

TEST_F(Shop, ReopeningItChangesNoSkinUntilOneIsTapped)
{
    arrive();
    open();
    // On marks the tile last tapped and Background the skin worn, so tapping a locked bishou moves
    // only On.
    select("bishou");
    close();
    // Both conditions are met after the first opening, and the second opening grants nothing:
    // these skins are unlocked only when their tiles are tapped.
    GameData::Level(20);
    GameData::setInfoToInt("resurrectionNum", 5);
    open();
    EXPECT_THAT(tiles("Lock", false), ElementsAre("default"));
    EXPECT_THAT(tiles("On"), ElementsAre("bishou"));
    EXPECT_THAT(tiles("Background"), ElementsAre("default"));
    EXPECT_TRUE(wears("default"));
    EXPECT_EQ(savedState()["GameData"]["ballSkin"], 0);
    EXPECT_FALSE(GameData::ballSkinPermission("bishou") || GameData::ballSkinPermission("guilian"));

    select("bishou");
    EXPECT_TRUE(wears("bishou"));
    EXPECT_FALSE(game().isVisible("barBg")) << "the skin's condition is gone";
    select("guilian");
    EXPECT_TRUE(wears("guilian"));
    EXPECT_THAT(tiles("Lock", false), ElementsAre("default", "bishou", "guilian"));
    EXPECT_TRUE(GameData::ballSkinPermission("bishou") && GameData::ballSkinPermission("guilian"));
}

TEST_F(Shop, ATapAboveItReachesNothingAndOnlyItsCloseButtonSlidesItDown)
{
    arrive();
    open();
    const engine::Vec2 menu(game().find("PlayScreen/SettingPanel").worldPosition());
    EXPECT_EQ(&engine::input::hitTest(menu).handler->object(), &shop().object());
    // The press is made at a position, not on a named object, so it goes to whatever lies on top
    // there.
    const engine::Pointer finger{1, menu};
    engine::input::press(finger);
    engine::input::release(finger);
    game().step(0.5);
    EXPECT_TRUE(game().isVisible("ShopPanel/CloseView"));
    EXPECT_FALSE(game().isVisible("voiceText")) << "the settings have opened";

    // From here on this height hides the fixture's open() method.
    const float open = game().find("ShopPanel/main").worldPosition().y;
    game().tap("ShopPanel/CloseView");
    game().step(0.1);
    EXPECT_LT(game().find("ShopPanel/main").worldPosition().y, open);
    game().step(0.3);
    EXPECT_FALSE(game().isVisible("ShopPanel/CloseView"));
}

TEST_F(Shop, AStoredSkinThatItDoesNotHaveCountsAsTheFirst)
{
    arrive();
    // No tile belongs to index 10, so opening the shop falls back to default and stores 0.
    GameData::setInfoToInt("ballSkin", 10);
    open();
    EXPECT_THAT(tiles("Background"), ElementsAre("default"));
    EXPECT_EQ(savedState()["GameData"]["ballSkin"], 0);

    expectError("逻辑错误");
    shop().OnItemSelct(10);
    EXPECT_TRUE(log().has("逻辑错误"));
}

TEST_F(Shop, ItsTilesLineUpWithTheRecordAndTheBall)
{
    earlierRun([&] {
        arrive();
        open();
        const std::vector<std::string> names = GameData::ballSkinNames();
        // Each skin is unlocked by its index and then looked up by its name, so a tile or ball out
        // of step with ballSkinNames() fails a check.
        for (int index = 0; index < std::ssize(names); ++index)
            shop().openUserBall(index);
        EXPECT_EQ(tiles("Lock", false), names);
        for (const std::string& skin : names) {
            select(skin);
            EXPECT_TRUE(wears(skin)) << skin;
        }

        close();
        ShopPanelView::ResetAllSkin();
        awaitReplies();
    });

    arrive();
    open();
    EXPECT_THAT(tiles("Lock", false), ElementsAre("default"));
    EXPECT_TRUE(wears("default"));
}

} // namespace
} // namespace tumblor::test

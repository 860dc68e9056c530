/*
 * Builds the shop drawer: a grid with one tile per ball skin and, below it, the price, progress
 * bar and buttons for the selected one. A constant table describes the skins, and each row becomes
 * a ShopItemData record handed to its tile's ShopItemController. The tiles are toggles under one
 * group, and ShopPanelView is attached to the finished sheet.
 */
#include "engine/ui/toggle.hpp"
#include "screens/shop/shop_panel_view.hpp"
#include "templates/meta/meta.hpp"

#include <array>

namespace tumblor::templates {
namespace {

struct Skin {
    const char* name;
    BuyType buyType;
    int price = 0;
    UnlockType lockType = UnlockType::Level;
    float goal = 0;
};

// Leaves lockType at Level and goal at 0, so the lock type alone does not tell a sold skin from an
// earned one; buyType does.
constexpr Skin sold(const char* name, int price, BuyType currency)
{
    return {name, currency, price};
}

constexpr Skin earned(const char* name, float goal, UnlockType counted)
{
    return {name, BuyType::None, 0, counted, goal};
}

/// In the order of the player's "ballSkinPermission". The first is everybody's.
constexpr std::array kSkins{
    earned("default", 0, UnlockType::Level),      sold("wangqiu", 8000, BuyType::Gold),
    earned("lanqiu", 3, UnlockType::Level),       sold("xiao", 500, BuyType::Diamond),
    earned("zuqiu", 15, UnlockType::PlayTimes),   earned("daodan", 300, UnlockType::MaxPoint),
    sold("jinglingqiu", 2000, BuyType::Diamond),  sold("gaoerfu", 60000, BuyType::Gold),
    earned("bishou", 5, UnlockType::RebornTimes), earned("guilian", 20, UnlockType::Level),
};

constexpr float kTile = 176;

// Takes an element of kSkins itself, never a copy: the free first skin is recognised by its
// address.
ShopItemData record(const Skin& skin)
{
    // "wangqiu" becomes "Image/ball_wangqiu". The lookup goes straight to Sprite::find, so it
    // lacks the exception that image() throws for an unknown picture.
    const std::string picture = std::string("Image/ball_") + skin.name;
    return {._name = skin.name,
            ._imgUrl = picture,
            ._sprite = engine::Sprite::find(picture),
            ._isUnlocked = &skin == &kSkins.front(),
            ._lockType = skin.lockType,
            ._lockValue = skin.goal,
            ._buyType = skin.buyType,
            ._buyValue = skin.price};
}

Node entry(const Skin& skin)
{
    return box(skin.name, theme::kWell, kTile, kTile)
        .holding({
            box("Background", theme::kCoin).fill().hidden(),
            icon("Image", "", 140),
            image("On", "outline", theme::kPurple).fill(-5),
            icon("Lock", "circle", 60, theme::kInk)
                .anchor(edge::kBottomRight)
                .at(-26, 26)
                .holding({icon("Icon", "glyph_lock", 36)}),
        })
        .with<engine::Toggle>("On")
        .with<ShopItemController>(record(skin));
}

Node entries()
{
    // Five tiles and four gaps take 5 * 176 + 4 * 18 = 952 units, which fits the 1040 wide drawer;
    // ten skins make two rows.
    const Node tiles = grid("_dataRootObject", 5, 18).with<engine::ToggleGroup>();
    // The loop variable must stay a reference, because record() compares addresses. Tiles are
    // added in table order.
    for (const Skin& skin : kSkins)
        tiles.holding({entry(skin)});
    return tiles;
}

/// What the selected skin takes; one of these shows at a time.
Node terms()
{
    return Node("terms", {
                             label("_tips", "", theme::kBody, 920).at(0, 44),
                             bar("barBg", "bar", theme::kGreen, 700, 64)
                                 .at(0, -36)
                                 .holding({label("_percentTips", "", theme::kBadge.sized(38), 600)}),
                             button("_buyButton", theme::kPrimary, "", "head_coin", 440),
                             button("_watchButton", theme::kSecondary, "", "glyph_video", 440),
                         });
}

} // namespace

Node shopPanel()
{
    // Low and undimmed, so that the ball can be seen to change. Its foot is off the screen.
    const Node drawer = card("main", 1040, 880).anchor(edge::kBottom).at(0, 350);
    // The menu stays in plain view above the drawer, and the sheet keeps taps there from reaching it.
    return sheet(drawer.holding({
                     title(word("Shop"), theme::kRibbon, 640),
                     closeButton("CloseView").at(-70, -14),
                     entries().at(0, 140),
                     terms().at(0, -200),
                 }))
        .with<ShopPanelView>();
}

} // namespace tumblor::templates

/*
 * Builds the nodes for collecting skin cards: a manager that holds the sprites, the panel that
 * scrolls in two columns, and a single card. The three are built independently; the panel's list
 * starts empty and cardItem() returns one card with its picture, name and progress still blank.
 */
#include "engine/ui/button.hpp"
#include "screens/skins/card_item.hpp"
#include "screens/skins/skin_panel.hpp"
#include "templates/meta/meta.hpp"
#include "templates/redeem/game_header.hpp"

namespace tumblor::templates {
namespace {

CardManager::Sprites pictures(std::initializer_list<std::string_view> names)
{
    // Gives one entry per name in the same order. The result of the lookup is not checked or
    // filtered, so an unknown name still takes up its place and the later ones do not shift.
    CardManager::Sprites sprites;
    for (const std::string_view name : names)
        sprites.push_back(engine::Sprite::find(std::string("Image/").append(name)));
    return sprites;
}

} // namespace

Node cardManager()
{
    // Saved counts are kept under a skin's place in this list: add at the end, and never reorder.
    // clang-format off
    const auto skins = pictures({
        "101_Wickett",  "101_Cinderpaw", "101_Pricklet",   "101_Toastle",
        "102_Loftie",   "102_Buzzwick",  "102_Puffaloo",   "102_Zoomble",
        "103_Jabberoo", "103_Peckaboom", "103_Rumblehorn", "103_Spikejab",
        "104_Flitwink", "104_Glimmoth",  "104_Moonwhisk",  "104_Snoozle",
        "105_Mosslump", "105_Capwiggle", "105_Snowtuft",   "105_Trekshell",
        "106_Divebell", "106_Inkabob",   "106_Puffpip",    "106_Snipsnap",
    });
    // clang-format on
    const auto heads = pictures({"head_101", "head_102", "head_103", "head_104", "head_105", "head_106"});
    // Heads and backgrounds follow the same order as the skins' number prefixes, with four skins
    // to each. Place 9, "103_Peckaboom", gives 9 / 4 = 2, the place of "head_103" and "103_bg".
    const auto backgrounds = pictures({"101_bg", "102_bg", "103_bg", "104_bg", "105_bg", "106_bg"});
    return Node("CardManager").with<CardManager>(skins, heads, backgrounds);
}

Node skinsPanel()
{
    const Node header = gameHeader({.header = "UpBackgroundImage",
                                    .back = "CloseButton",
                                    .rules = "TipsButton",
                                    .playerId = "NameText",
                                    .modify = "ModifyButton",
                                    .reselect = "ReselectButton"});
    // The list is inset by the header's height, so that its first row starts below the header.
    const Node cards = scrollList(2, 36).fill(0, kGameHeaderHeight, 0, 0);
    return sheet(image("main").fill().holding({cards, header})).with<SkinPanel>();
}

Node cardItem()
{
    // Two cards and the gap of 36 in skinsPanel() take 2 * 486 + 36 = 1008 units; a wider card has
    // to be checked against that list.
    constexpr float kWidth = 486;
    constexpr float kHeight = 660;
    const Node face =
        card("bg", kWidth, kHeight)
            .with<engine::Button>(0.03F)
            .holding({
                box("stage", theme::kWell, 426, 400).at(0, 102),
                icon("CardImage", "", 360).at(0, 102),
                Node("NameBackgroundImage", {label("Text", "", theme::kHeading, 420)}).at(0, -152),
                bar("ProgressBackgroundImage", "ProgressImage", theme::kGreen, 420, 60)
                    .at(0, -242)
                    .holding({label("ProgressText", "", theme::kBadge.sized(36), 360)}),
            });
    // The unnamed outer node has the card's full size and carries CardItem, while the button sits
    // on the inner "bg".
    return Node("", {face}).size(kWidth, kHeight).with<CardItem>();
}

} // namespace tumblor::templates

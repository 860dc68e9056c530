/*
 * Builds the interface that lies over the running tower, as one tree of nodes whose root fills the
 * screen and carries the UIController. playScreen() puts the tree together, and the builders it
 * calls return nodes that already sit in their place. What changes during play starts neutral: the
 * level numbers are blank, the score is zero and the fire meter is hidden. The coin popup is not
 * part of the tree; defineBallTemplates() registers it as a template of its own.
 */
#include "engine/scene/clip.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ball/jump_coin.hpp"
#include "game/ball/mouse_down_zone.hpp"
#include "game/ball/ui_controller.hpp"
#include "templates/ball/play.hpp"
#include "templates/ball/tower.hpp"

namespace tumblor::templates {
namespace {

using namespace engine;

constexpr float kProgressWidth = 470;
constexpr float kMeterSide = 150;
constexpr float kMenuX = 430;
// The two rows of the menu are 230 apart, so buttons 200 high keep a gap of 30.
constexpr float kMenuUpperY = 560;
constexpr float kMenuLowerY = 330;

// A face of 88 on a disc of 104 leaves a rim of 8 all round. The number stays blank until the
// label called numberName is filled.
Node levelBadge(std::string_view numberName, Color color, const theme::Type& type)
{
    return icon("badge", "circle", 104)
        .holding({
            icon("face", "circle", 88, color),
            label(numberName, "", type.sized(46), 74),
        });
}

Node levelProgress()
{
    // Half the bar is 235, so the badges are centred 263 to either side. With a radius of 52 each
    // reaches in to 211 and covers the last 24 of the bar.
    const float end = kProgressWidth / 2 + 28;
    return Node("levelProgressCanvasGroup",
                {
                    bar("levelProgress", "levelProgressImage", theme::kGold, kProgressWidth, 46),
                    levelBadge("Text_CurrentLevelIndex", theme::kGold,
                               theme::kAction.edged(theme::kReward.edge))
                        .at(-end, 0),
                    levelBadge("Text_NextLevelIndex", theme::kPurple,
                               theme::kAction.edged(theme::kSpecial.edge))
                        .at(end, 0),
                })
        .anchor(edge::kTop)
        .at(0, -theme::kHeadHeight - 70);
}

// The meter and the warning inside it are hidden separately, so showing the meter does not bring
// up the warning.
Node fireMeter()
{
    // The scale ends on the 0.85 it began with, so the beats of 0.16 seconds join without a jump.
    const Clip blink{"blink", {{"", Channel::Scale, {{0, 0.85F}, {0.08F, 1.2F}, {0.16F, 0.85F}}}}, true};
    const auto clockwise = [](Image& ring) { ring.sweep = Image::Sweep::Clockwise; };
    const Node warning = icon("comboWarningObject", "circle", 104, theme::kRed)
                             .holding({icon("mark", "glyph_warning", 68).at(0, 3)})
                             .with<ClipPlayer>(blink)
                             .hidden();
    return icon("comboObject", "circle", kMeterSide + 20, theme::kNight.withAlpha(0.55F))
        .holding({
            icon("comboFillbarImage", "fx_meter", kMeterSide).adjust<Image>(clockwise),
            icon("flame", "glyph_flame", 80, theme::kGold),
            warning,
        })
        .at(-330, 330)
        .hidden();
}

// The caption is a key for word(), not finished text. The position is the button's centre, and the
// sign of x picks the side.
Node menuButton(std::string_view name, std::string_view picture, const char* caption, float x, float y)
{
    return Node(name,
                {
                    image("plate", "btn_white").size(156, 164).at(0, 14),
                    icon("Icon", picture, 124).at(0, 26),
                    label("Text", word(caption), theme::kBadge.sized(38), 200).at(0, -70),
                })
        .size(180, 200)
        .at(x, y)
        .with<Button>();
}

Node tapHint()
{
    return Node("tapText",
                {
                    floating(image("hand", "hand")).at(20, 170),
                    pulsing(label("Text", word("TAPToPlay"), theme::kTitle.sized(84), 860)),
                })
        .anchor(edge::kBottom)
        .at(0, 230);
}

/// Fast enough that the popups of a falling ball follow each other without touching.
Node jumpCoinItem()
{
    constexpr float kSeconds = 0.36F;
    // The popup climbs 420 units in 0.36 seconds, is at full size after 0.08 and fades from 0.18
    // on. The clip's name comes from JumpCoinItem, so the two cannot disagree on it.
    const Clip rise{std::string(JumpCoinItem::kClip),
                    {
                        {"", Channel::Y, {{0, 60}, {kSeconds, 480}}},
                        {"", Channel::Scale, {{0, 0.6F}, {0.08F, 1, Ease::OutBack}}},
                        {"", Channel::Alpha, {{kSeconds / 2, 1}, {kSeconds, 0}}},
                    }};
    return Node("JumpCoinItem",
                {
                    icon("icon", "head_coin", 60).at(-84, 0),
                    label("Text", "", theme::kBadge.sized(46).colored(theme::kCoin).left(), 200).at(54, 0),
                })
        .at(330, 0)
        .with<ClipPlayer>(rise)
        .with<JumpCoinItem>();
}

} // namespace

// The function itself is handed over, not a built node. This has to run before the template is
// asked for by name.
void defineBallTemplates()
{
    defineLayerTemplates();
    defineTemplate("Prefab/JumpCoinItem", jumpCoinItem);
}

Node redeemButton(std::string_view name)
{
    return menuButton(name, "menu_redeem", "Redeem", -kMenuX, kMenuUpperY);
}

Node playScreen()
{
    // The touch zone fills the screen and comes first, so that the buttons after it lie over it.
    return Node("PlayScreen",
                {
                    Node("MouseDownZone").fill().with<MouseDownZone>(),
                    levelProgress(),
                    label("scoreText", "0", theme::kHero, 600)
                        .anchor(edge::kTop)
                        .at(0, -theme::kHeadHeight - 200),
                    fireMeter(),
                    tapHint(),
                    redeemButton("ApplyPanel"),
                    menuButton("SkinsPanel", "menu_skins", "Skins", -kMenuX, kMenuLowerY),
                    menuButton("SettingPanel", "menu_settings", "Setting", kMenuX, kMenuUpperY),
                    menuButton("ShopPanel", "menu_shop", "Shop", kMenuX, kMenuLowerY),
                })
        .fill()
        .with<UIController>();
}

} // namespace tumblor::templates

/*
 * Builds the panel for a finished level and the small one that shows diamonds received.
 * successfulPanel stacks the way to the bonus chest, a row of multiplier zones with a pointer, and
 * two sets of buttons in overlapping places. Its clip moves parts that progressBar creates, so the
 * names in both have to agree. Amounts, multipliers and the title start empty.
 */
#include "engine/scene/clip.hpp"
#include "game/results/get_success_panel_view.hpp"
#include "game/results/successful_panel.hpp"
#include "templates/results/results.hpp"

namespace tumblor::templates {
namespace {

using namespace engine;

/// The way to the bonus level, with its chest at the end.
Node progressBar()
{
    // Puts the glow and both boxes at one point at the bar's right end. BoxNomImage is the box
    // shown at first; the larger BoxImage and the glow, which chestWiggle animates, start hidden.
    const auto atEnd = [](const Node& node) { return node.anchor(edge::kRight).at(10, 12); };
    return bar("barBg", "bar", theme::kGreen, 640, 64)
        .holding({
            label("txtLoading", "0%", theme::kBadge.sized(38), 200),
            atEnd(icon("Image", "glow", 300, theme::kCoin)).hidden(),
            atEnd(image("BoxImage", "box").size(184, 161)).hidden(),
            atEnd(image("BoxNomImage", "box").size(152, 133)),
        });
}

/// The chest cannot wait for the next level.
Clip chestWiggle()
{
    // Each track ends on the value it starts from (angle 0, scale 1, glow 0.8), so the pose does
    // not jump when the clip begins again.
    return {"SuccessfulBxoAnimation",
            {
                {"main/barBg/BoxImage",
                 Channel::Angle,
                 {{0.5F, 0}, {0.6F, 12}, {0.7F, -12}, {0.8F, 8}, {0.9F, -5}, {1, 0}, {1.4F, 0}}},
                {"main/barBg/BoxImage", Channel::Scale, {{0.4F, 1}, {0.6F, 1.2F, Ease::OutQuad}, {1, 1}}},
                {"main/barBg/Image", Channel::Scale, {{0, 0.8F}, {0.7F, 1.15F}, {1.4F, 0.8F}}},
            },
            true};
}

Node zone(std::string_view name, std::string_view textName, std::string_view picture, const theme::Type& type)
{
    return image(name, picture).holding({label(textName, "", type, 140).at(0, 6)});
}

Node multiplierZones()
{
    // The type grows more striking towards the middle: 48 outside, the default size between, 70 in
    // the centre, with a different edge colour for each.
    const theme::Type outer = theme::kAction.edged(theme::kSecondary.edge).sized(48);
    const theme::Type middle = theme::kAction.edged(Color::rgb(0xC2500A));
    const theme::Type centre = theme::kAction.edged(Color::rgb(0x8E00A0)).sized(70);
    // The middle zones share one picture, while the outer ones have a left and a right version.
    // The texts differ in name, so that each can be filled in separately.
    return row("image",
               {
                   zone("minLeftImage", "minLeftText", "left_bg", outer),
                   zone("midLeftImage", "midLeftText", "mid_bg", middle),
                   zone("MaxImage", "maxText", "max_bg", centre),
                   zone("midRightImage", "midRightText", "mid_bg", middle),
                   zone("minRightImage", "minRightText", "right_bg", outer),
               },
               0);
}

/// Reads "Claim", a diamond and the amount, after a video glyph if it costs one.
Node claimButton(std::string_view name, const theme::Finish& finish, bool costsVideo)
{
    const theme::Type type = theme::kAction.edged(finish.edge).sized(62);
    const Node claim = blankButton(name, finish, costsVideo ? 740 : 640, 170);
    // The video button is 100 wider, so its right edge lies 50 further out. Moving the contents by
    // 50 keeps the margin at 40 on both: 370 - 330 with the video, 320 - 280 without.
    const float shift = costsVideo ? 50 : 0;
    if (costsVideo)
        claim.holding({icon("Icon", "glyph_video", 88).at(-280, kFaceLift)});
    return claim.holding({
        label("Text", word("Claim"), type, 250).at(shift - 145, kFaceLift),
        icon("diamond", "head_diamond", 92).at(shift + 45, kFaceLift),
        label("number", "", type.left(), 180).at(shift + 190, kFaceLift),
    });
}

} // namespace

Node successfulPanel()
{
    // The bar sits at -40 to make room for the chest: it runs from -360 to 280, and the chest, 152
    // wide around 290, ends at 366, so together they look centred. btnVideo and btnNoShow share
    // one place, and btnGet and btnNo nearly do, so they are alternatives to each other.
    return popup<SuccessfulPanel>(
               {
                   rays(700).at(0, 310),
                   floating(icon("trophy", "trophy", 380)).at(0, 310),
                   sparkles(560, 340).at(0, 310),
                   // Right over the score, which would otherwise peep out beside it.
                   title("", theme::kGoldRibbon).at(0, -368),
                   progressBar().at(-40, 25),
                   multiplierZones().at(0, -140),
                   image("PointerImage", "pointer_back")
                       .at(0, -253)
                       .holding({image("Image", "pointer_arrow")}),
                   claimButton("btnVideo", theme::kReward, true).at(0, -450),
                   claimButton("btnNoShow", theme::kPrimary, false).at(0, -450),
                   fadingIn(button("btnGet", theme::kSecondary, "", "head_diamond", 440, 124)).at(0, -640),
                   fadingIn(quietButton("btnNo", word("NoThanks"), theme::kLight.sized(48))).at(0, -630),
               })
        .with<ClipPlayer>(chestWiggle());
}

Node getSuccessPanel()
{
    // The amount starts empty and hangs below the pile, in pink with a dark edge to match the
    // diamonds.
    return popup<GetSuccessPanelView>(
        620, {
                 rays(460).at(0, 20),
                 image("diamonds", "diamond_pile").at(0, 30),
                 sparkles(560, 260).at(0, 40),
                 label("DiamondNumText", "", theme::kHero.colored(theme::kPink).edged(Color::rgb(0x8E1268)))
                     .at(0, -185),
                 title(word("Congratulationes")),
             });
}

} // namespace tumblor::templates

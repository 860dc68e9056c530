/*
 * Builds the bonus round: the banner that announces it, the panel with four chests to choose from,
 * and the panel that opens a chest over its prizes. Motion comes from clips whose tracks address
 * nodes by path from the node that carries the ClipPlayer, so renaming a node or moving it to
 * another parent means changing its tracks as well. The panels are only laid out here, with empty
 * texts and with alternatives stacked in one place; the behaviours attached at the end hold the
 * rest.
 */
#include "engine/scene/clip.hpp"
#include "engine/ui/button.hpp"
#include "game/results/bouns_panel.hpp"
#include "game/results/open_result_panel.hpp"
#include "game/results/special_panel.hpp"
#include "templates/results/results.hpp"

namespace tumblor::templates {
namespace {

using namespace engine;

constexpr Color kTile = Color::rgb(0xFFF1C9);
/// Opaque, so that the other chests do not show through the prizes.
constexpr Color kVault = Color::rgb(0x2A1B66);

Node multipleTag()
{
    return image("tag", "tag_orange")
        .size(130, 76)
        .holding({label("Text", "", theme::kBadge.sized(46).edged(theme::kReward.edge), 110).at(0, 4)});
}

/// Looks like a button, but the whole tile takes the tap.
Node marker(std::string_view name, const theme::Finish& finish, std::string_view glyph)
{
    // A plain image with no Button of its own; the tap belongs to box_close, which fills the tile.
    const Node face = image(name, finish.picture).size(290, 104).at(0, -140);
    // Moves the text aside for the glyph and keeps the pair centred: the glyph starts at -116 and
    // the text, 170 wide around 34, ends at 119. Without a glyph the text stays in the middle.
    const float shift = glyph.empty() ? 0 : 34;
    if (!glyph.empty())
        face.holding({icon("Icon", glyph, 56).at(-88, kFaceLift)});
    return face.holding(
        {label("Text", word("Open"), theme::kAction.edged(finish.edge).sized(44), 170).at(shift, kFaceLift)});
}

Node chest()
{
    // Closed and open box lie over each other, and both markers share one place, so a chest
    // changes its look by showing and hiding parts. The tag at (116, 170) stays 7 inside the
    // tile's right and top edges.
    return box("chest", theme::kWell, 376, 430)
        .holding({
            box("box_close", kTile).fill().with<Button>(),
            image("box", "box").at(0, 58),
            image("box_open", "box_open").at(0, 10),
            marker("OpenImage", theme::kPrimary, ""),
            marker("adOpenBg", theme::kSecondary, "glyph_video"),
            multipleTag().at(116, 170),
        });
}

/// The chest rattles, ducks, and bursts open as it jumps to its place above the prizes.
Clip chestOpening()
{
    // The moment at which closed and open parts change places. The tracks below share it, so the
    // swap, the squash and the jump stay together when it is changed.
    constexpr float kBurst = 0.75F;
    // Step makes the change a jump: a part is either shown or not, and nothing lies between 1 and
    // 0.
    const std::vector<Key> closed{{0, 1}, {kBurst, 0, Ease::Step}};
    const std::vector<Key> open{{0, 0}, {kBurst, 1, Ease::Step}};
    // The two scales work against each other: at 0.75 the body is wide and flat (1.15 by 0.8), at
    // 0.85 narrow and tall (0.92 by 1.15), and at 1.1 both are back at 1.
    return {
        "baoxiang",
        {
            {"body",
             Channel::Angle,
             {{0.1F, 0}, {0.2F, 6}, {0.3F, -7}, {0.38F, 9}, {0.46F, -10}, {0.54F, 10}, {0.62F, 0}}},
            {"body", Channel::ScaleX, {{0.6F, 1}, {kBurst, 1.15F}, {0.85F, 0.92F}, {1.1F, 1, Ease::OutBack}}},
            {"body", Channel::ScaleY, {{0.6F, 1}, {kBurst, 0.8F}, {0.85F, 1.15F}, {1.1F, 1, Ease::OutBack}}},
            {"body", Channel::Y, {{kBurst, -170}, {1.1F, 0, Ease::OutBack}}},
            {"body/lid", Channel::Shown, closed},
            {"body/openLid", Channel::Shown, open},
            {"body/loot", Channel::Shown, open},
            {"light", Channel::Shown, open},
            {"light", Channel::Scale, {{kBurst, 0}, {1.1F, 1, Ease::OutQuad}}},
        }};
}

Node chestRig()
{
    // The names are the ones chestOpening animates. Lid and openLid are both present, and the clip
    // shows one or the other. The scale also stretches the jump: 170 inside the rig is 212.5
    // outside.
    return Node("OpenBox",
                {
                    Node("light", {rays(600), sparkles(560, 340)}),
                    Node("body", {image("openLid", "chest_lid_open"), image("base", "chest_base"),
                                  image("loot", "chest_loot"), image("lid", "chest_lid")}),
                })
        .scaled(1.25F)
        .with<ClipPlayer>(chestOpening());
}

constexpr Vec2 kPrizeCard{300, 360};

Node amount(std::string_view name, std::string_view textName, Color color)
{
    return pill(name, color, 240, 76).holding({label(textName, "", theme::kLight.sized(52), 210)});
}

Node prize(std::string_view name, std::string_view picture, const Node& number, float delay)
{
    const Node pile = image("pile", picture).size(256, 208).at(0, 56);
    // The number is placed 106 below the card's centre; openResultPanel lines up the skin's number
    // with this.
    return poppingIn(card(name, kPrizeCard.x, kPrizeCard.y).holding({pile, number.at(0, -106)}), delay);
}

Node coinsAndDiamonds(std::string_view name, float coinsX, float diamondsX)
{
    constexpr Color kCoins = Color::rgb(0xF29A12);
    constexpr Color kDiamonds = Color::rgb(0xF043B8);
    // Both pills may be called numBg because they sit in different parents, goldBg and diamondBg.
    // The diamonds pop in 0.1 after the coins.
    return Node(name, {
                          prize("goldBg", "coin_pile", amount("numBg", "goldNum", kCoins), 0).at(coinsX, 0),
                          prize("diamondBg", "diamond_pile", amount("numBg", "diamondNum", kDiamonds), 0.1F)
                              .at(diamondsX, 0),
                      });
}

} // namespace

Node specialPanel()
{
    // The banner slides in from the left by 0.45, holds still between the two zero keys until 2.6,
    // and leaves to the right by 3. The chest grows during the entrance and shakes from 1.5 to
    // 1.95, while the banner rests.
    const Clip intro{
        "ShowBounsPanel",
        {
            {"main", Channel::X, {{0, -1100}, {0.45F, 0, Ease::OutBack}, {2.6F, 0}, {3, 1100, Ease::InBack}}},
            {"main/chest", Channel::Scale, {{0.3F, 0}, {0.65F, 1, Ease::OutBack}}},
            {"main/chest", Channel::Angle, {{1.5F, 0}, {1.6F, 10}, {1.72F, -10}, {1.84F, 6}, {1.95F, 0}}},
        }};
    const Node banner = Node("main", {
                                         rays(560).at(0, 170),
                                         image("chest", "box").at(0, 180),
                                         sparkles(560, 240).at(0, 190),
                                         title(word("Bonus"), theme::kGoldRibbon, 760),
                                     });
    // Low on the screen, clear of the menu, of the ball and of the last level's reward.
    return Node("SpecialPanel", {banner.at(0, -600)})
        .fill()
        .hidden()
        .with<ClipPlayer>(intro)
        .with<SpecialPanel>();
}

Node bounsPanel()
{
    // The card reaches from -540 to 650, since it is 1190 high around 55. The button's top is at
    // -665, so it stands 125 below the card. Each call of chest() makes a separate tile with the
    // same inner names.
    return popup<BounsPanel>({
        card("card", theme::kCardWidth, 1190).at(0, 55).holding({title(word("Surprise"))}),
        label("text", "", theme::kBody.sized(46)).at(0, 495),
        grid("Bouns", 2).at(0, -24).holding({chest(), chest(), chest(), chest()}),
        fadingIn(clicking(button("ContinueButton", theme::kSpecial, word("Continue"), "", 480, 130)))
            .at(0, -730),
    });
}

Node openResultPanel()
{
    // The empty path means the node that carries the player, here the skin itself. It starts at
    // 0.3, after the card behind it has begun to pop in at 0.2.
    const Clip skinArrives{"ThreeAnimation01",
                           {
                               {"", Channel::Scale, {{0.3F, 0}, {0.65F, 1, Ease::OutBack}}},
                               {"", Channel::Angle, {{0.3F, -30}, {0.65F, 0, Ease::OutBack}}},
                           }};
    // The skin sits at 56 on its card, so -162 puts its number at -106, level with the numbers
    // that prize() places. As a child, the number grows and turns with the skin.
    const Node skin = icon("cardImage", "", 224)
                          .with<ClipPlayer>(skinArrives)
                          .holding({amount("NumberImage", "Text", theme::kPurple).at(0, -162)});
    // Two3 and Three are alternative layouts in one place. With cards 300 wide, two at -175 and
    // 175 leave a gap of 50, and three at -325, 0 and 325 leave gaps of 25.
    const Node main("main",
                    {
                        chestRig().at(0, 270),
                        title(word("Congratulationes"), theme::kGoldRibbon, 900).at(0, -300),
                        multipleTag().scaled(1.4F).at(290, 420),
                        coinsAndDiamonds("Two3", -175, 175).at(0, -220),
                        coinsAndDiamonds("Three", -325, 0)
                            .at(0, -220)
                            .holding({poppingIn(card("cardBg", kPrizeCard.x, kPrizeCard.y), 0.2F).at(325, 0),
                                      skin.at(325, 56)}),
                        fadingIn(clicking(button("btnClaim", theme::kPrimary, word("Claim")))).at(0, -550),
                    });
    return shade(main.fill(), kVault).with<OpenResultPanel>();
}

} // namespace tumblor::templates

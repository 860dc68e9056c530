/*
 * Builds the strip across the top of a game's panel, and the back button in it. gameHeader hangs
 * its children on one image and takes the names that differ between panels from GameHeaderNames.
 * backButton stands alone because redeemGuide uses it too, and the shared kGameHeaderBack puts
 * both buttons in the same spot.
 */
#include "templates/redeem/game_header.hpp"

#include "engine/ui/canvas.hpp"

namespace tumblor::templates {
namespace {

// At this width, buttons centred at -80 and 320 leave a gap of 30 between them.
constexpr float kButtonWidth = 370;
constexpr float kButtonHeight = 100;
constexpr float kButtonsY = -134;

Node emblem()
{
    return box("imgHeads", engine::kWhite, 212, 212, 54).holding({icon("imgHead", "", 196)});
}

Node accountButton(std::string_view name, const theme::Finish& finish, const Caption& caption)
{
    // The default place is shared on purpose: the hidden modify button lies exactly where
    // btnEnterPlayerID does. The reselect button replaces it with a second at().
    return button(name, finish, caption, "", kButtonWidth, kButtonHeight).at(-80, kButtonsY);
}

} // namespace

Node gameHeader(const GameHeaderNames& names)
{
    // The counters are placed from the header's centre but the back button from its top, so half
    // the height converts between them: 460 / 2 - 88 = 142.
    const float topRowY = kGameHeaderHeight / 2 + kGameHeaderBack.y;
    return image(names.header)
        .size(engine::kScreenSize.x, kGameHeaderHeight)
        .anchor(edge::kTop)
        .pivot(edge::kTop)
        .holding({
            backButton(names.back),
            counter("gold", "head_coin", "txtGold").at(-176, topRowY),
            counter("diamond", "head_diamond", "txtDiamond").at(196, topRowY),
            roundButton(names.rules, theme::kSecondary, "glyph_help")
                .anchor(edge::kTopRight)
                .at(-kGameHeaderBack.x, kGameHeaderBack.y),
            emblem().at(-400, -78),
            pill("idPlate", theme::kNight.withAlpha(0.75F), 770, 88)
                .at(120, -18)
                .holding({icon("icon", "glyph_user", 52).anchor(edge::kLeft).at(52, 0)}),
            label(names.playerId, "", theme::kLight.sized(46).left().plain(), 650, 76).at(154, -18),
            accountButton("btnEnterPlayerID", theme::kPrimary, word("EnterPlayID")),
            accountButton(names.modify, theme::kSecondary, word("Modify")).hidden(),
            accountButton(names.reselect, theme::kSpecial, word("ReselectGame")).at(320, kButtonsY),
        });
}

Node backButton(std::string_view name)
{
    return roundButton(name, theme::kReward, "glyph_back")
        .anchor(edge::kTopLeft)
        .at(kGameHeaderBack.x, kGameHeaderBack.y);
}

} // namespace tumblor::templates

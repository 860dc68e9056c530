/*
 * Builds the cash list page, the two kinds of card that go with it, and the rules pop-up. The
 * page's scroll list is made empty, and offerCard() and orderCard() each return a single card.
 * Both cards start from giftCard() and add their details through countedBar() and detail(), so the
 * gift and the text column line up in both. Positions are offsets from the card's centre, and
 * moving one part usually means checking its neighbours.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "screens/redeem/cash_list_panel_view.hpp"
#include "screens/redeem/cash_rule_panel_view.hpp"
#include "screens/redeem/icon_scroll_view.hpp"
#include "screens/redeem/tag_scroll_view.hpp"
#include "templates/redeem/game_header.hpp"
#include "templates/redeem/redeem.hpp"

namespace tumblor::templates {
namespace {

constexpr float kOrderCardHeight = 400;

// A card has its gift on the left, and beside it a column of details.
constexpr float kDetailsX = 140;
// Centred on kDetailsX, the column runs from 140 - 320 = -180 to 460. That clears the gift's well,
// whose right side is at -340 + 132 = -208.
constexpr float kDetailsWidth = 640;

/// The gift and, in a line at `amountY` beside it, how much it holds.
Node giftCard(float height, float amountY)
{
    // The coin starts at -142 - 38 = -180, the left side of the details column. The amount runs
    // from 43 - 135 = -92 to 178, which stops just short of the order card's tag, starting at 325
    // - 135 = 190.
    return card("bg", kListCardWidth, height)
        .holding({
            box("well", theme::kWell, 264, height - 68)
                .at(-340, 6)
                .holding({image("imgGift").size(240, 208)}),
            icon("imgCoin", "", 76).at(-142, amountY),
            label("txtGift", "", theme::kHeading.sized(64).left(), 270).at(43, amountY),
        });
}

/// A bar with "txtCell" written across it, and a badge on its left end.
Node countedBar(std::string_view fillName, Color color, const Node& badge)
{
    // The 56 units taken off the width make room for the badge on the left end. Callers move the
    // bar 28 to the right of kDetailsX to match, so that it still ends with the column: 168 + 292
    // = 460.
    return bar("barBg", fillName, color, kDetailsWidth - 56, 56)
        .holding({label("txtCell", "", theme::kBadge, 480), badge.anchor(edge::kLeft).at(-22, 0)});
}

Node detail(std::string_view name, const Caption& caption, const theme::Type& type, float y, float height = 0)
{
    // A height of 0 is passed on to label(), which then makes the box one line high.
    return label(name, caption, type.left(), kDetailsWidth, height).at(kDetailsX, y);
}

} // namespace

Node cashListPanel()
{
    const Node header = gameHeader({
        .header = "imgHeadBg",
        .back = "backBtnClick",
        .rules = "CallOpenRule",
        .playerId = "txtID",
        .modify = "btnModify",
        .reselect = "CallOpenGameSelect",
    });
    // The coloured page and the list take the same inset, so both begin right under the header.
    const Node page = Node("page").fill(0, kGameHeaderHeight, 0, 0).with<engine::Tint>(kListPage);
    const Node main = Node("main", {header, page, scrollList(1).fill(0, kGameHeaderHeight, 0, 0)});
    // The guide starts hidden and is held by the sheet, beside "main" and not inside it.
    return sheet(main.fill().with<engine::Tint>(theme::kPurple))
        .holding({redeemGuide().named("guide").hidden()})
        .with<CashListPanelView>();
}

Node offerCard()
{
    const Node face =
        giftCard(kOfferCardHeight, 74)
            .holding({
                detail("txtCoin", "", theme::kNote, -4),
                countedBar("progressBar", theme::kGreen, icon("imgCell", "", 76)).at(kDetailsX + 28, -70),
            });
    // The button is on the inner card, while the outer node has the fixed size and carries
    // IconScrollView.
    return Node("", {face.with<engine::Button>(0.02F)})
        .size(kListCardWidth, kOfferCardHeight)
        .with<IconScrollView>();
}

Node orderCard()
{
    const Node tag = image("imgTag", "tag_gray")
                         .size(270, 68)
                         .holding({label("txtTag", "...", theme::kLight.sized(36), 230).at(0, 2)});
    // As wide as the tag and centred on the same 325, so their sides line up. "txtTime" is not
    // held by this pill but by the card, at 349, so the two have to be moved together.
    const Node timer = pill("timeBg", theme::kWell, 270, 64)
                           .holding({icon("icon", "glyph_clock", 40, theme::kPurple).at(-98, 0)});
    const Node videos = pill("videos", theme::kPurple, 72, 72).holding({icon("icon", "glyph_video", 46)});
    // The last three details start hidden and lie across the delivery text, the coin text and the
    // bar, so they are alternatives to those and not additions.
    return giftCard(kOrderCardHeight, 132)
        .holding({
            tag.at(325, 132),
            label("deliverText", word("Deliver"), theme::kNote.left(), 360).at(0, 48),
            timer.at(325, 48),
            label("txtTime", "--:--:--", theme::kBody.sized(38), 190).at(349, 48),
            detail("txtCoin", "", theme::kBody.sized(36), -36, 100),
            countedBar("bar", theme::kGold, videos).at(kDetailsX + 28, -128),
            detail("reviewText", word("Congratulations"), theme::kHeading.colored(theme::kPrimary.edge), 30)
                .hidden(),
            detail("failedText", word("TaskFailed"), theme::kHeading.colored(theme::kRed), 30).hidden(),
            detail("reviewDesc", "", theme::kNote.sized(36), -76, 130).hidden(),
        })
        .with<TagScrollView>();
}

Node cashRulePanel()
{
    // Wider than the other cards, because the text brings its own line breaks. The label has room for
    // just those lines, so that the text is set a little smaller rather than broken again.
    const Node text = label("ruleText", word("RuleDes"), theme::kBody.sized(34).left(), 890, 440);
    // The well leaves the text a margin of (950 - 890) / 2 = 30 at the sides and (520 - 440) / 2 =
    // 40 above and below.
    const Node main = card("main", 1020, 920)
                          .holding({
                              title(word("Rule")),
                              box("well", theme::kWell, 950, 520).at(0, 70).holding({text}),
                              button("CloseView", theme::kPrimary, word("OK")).at(0, -314),
                          });
    // Uses shade() directly, because popup() would fix the card's width at theme::kCardWidth.
    return shade(main).with<CashRulePanelView>();
}

} // namespace tumblor::templates

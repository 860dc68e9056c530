/*
 * Builds two tutorials out of the same speech bubble and pointing hand. homeGuide is a popup of
 * two pages, the second hidden at first, and redeemGuide is a shaded sheet with copies of the list
 * cards and the back button on top. Both take their positions from the real screens, through
 * redeemButton, kGameHeaderBack and the list measures, so a change of layout there carries over to
 * the guides.
 */
#include "engine/ui/image.hpp"
#include "screens/redeem/guide_view.hpp"
#include "screens/redeem/redeem_guide_view.hpp"
#include "templates/ball/play.hpp"
#include "templates/redeem/game_header.hpp"
#include "templates/redeem/redeem.hpp"

namespace tumblor::templates {
namespace {

using engine::Vec2;

constexpr Vec2 kBubbleSize{680, 180};
constexpr float kTailReach = 18; ///< from the bubble's edge to the centre of its tail

/// Its position is that of the fingertip.
Node hand(std::string_view name)
{
    // The tip lies 25 from the left and 12 from the top of a 180 by 220 picture. Pivots count
    // upwards, hence the 1 minus.
    const Vec2 fingertip(25.0F / 180, 1 - 12.0F / 220);
    return floating(image("hand", "hand")).named(name).pivot(fingertip);
}

/// A speech bubble whose tail points down, or to the left.
Node bubble(std::string_view name, const Caption& caption, bool pointsLeft = false)
{
    // A Node is a handle, so the calls below change this tail although it is const and their
    // results are dropped.
    const Node tail = image("tail", "bubble_tail");
    if (pointsLeft)
        tail.anchor(edge::kLeft).at(-kTailReach, 0).turned(-90);
    else
        tail.anchor(edge::kBottom).at(0, -kTailReach);
    // The tail hangs on an edge and the text fills the bubble, so a caller may still call size()
    // and both follow.
    return image(name, "bubble")
        .size(kBubbleSize.x, kBubbleSize.y)
        .holding({tail, label("Text", caption, theme::kHeading.sized(48)).fill(32, 16, 32, 16)});
}

Node offersPage()
{
    const Node target = redeemButton("OpenTaskList");
    // Read from the button itself, so that the rays, bubble and hand follow if redeemButton moves.
    const Vec2 place = target.object().position;
    return Node("page1",
                {
                    rays(460).at(place.x, place.y + 14),
                    target,
                    bubble("tip", word("EnterOne"), true).at(place.x + 500, place.y + 70),
                    hand("hand").at(place.x + 76, place.y + 6),
                })
        .fill();
}

Node playPage()
{
    const Node page("page2", {
                                 rays(760).at(0, 20),
                                 floating(icon("mascot", "mascot", 400)).at(0, 20),
                                 bubble("tip", word("EnterFour")).size(820, 220).at(0, 400),
                                 pulsing(button("CloseLastView", theme::kPrimary, word("OK"))).at(0, -380),
                             });
    return page.fill().hidden();
}

} // namespace

Node homeGuide()
{
    return popup<GuideView>({offersPage(), playPage()});
}

Node redeemGuide()
{
    // The lit cards lie exactly over the first of the list's own.
    constexpr float kLitHeight = 2 * kOfferCardHeight + 3 * theme::kGap;
    // Hung by its top edge right under the header, 460 down, where the list begins. Its height
    // takes two cards of 280 and the gaps above, between and below them.
    const Node offers = box("iconScroll", kListPage, kListCardWidth + 2 * theme::kGap, kLitHeight, 56)
                            .anchor(edge::kTop)
                            .pivot(edge::kTop)
                            .at(0, -kGameHeaderHeight)
                            .holding({scrollList(1).fill()});
    // The first bubble is centred 320 below the top and is 180 high, so it ends at 410, which
    // leaves 50 for its tail above the cards. The hand points 120 below their top edge.
    return sheet(offers)
        .with<engine::Tint>(theme::kShade)
        .holding({
            bubble("tipImage", word("EnterTwo")).anchor(edge::kTop).at(0, -kGameHeaderHeight + 140),
            hand("tipHandImage").anchor(edge::kTop).at(380, -kGameHeaderHeight - 120),
            backButton("backBtn"),
            bubble("backImage", word("EnterThree"), true)
                .size(620, 136)
                .anchor(edge::kTopLeft)
                .at(kGameHeaderBack.x + 450, kGameHeaderBack.y),
            hand("backHandImage").anchor(edge::kTopLeft).at(kGameHeaderBack.x + 16, kGameHeaderBack.y - 30),
        })
        .with<RedeemGuideView>();
}

} // namespace tumblor::templates

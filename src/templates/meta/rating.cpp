/*
 * Builds the rating popup as three pages that fill the same card: a question, the stars to tap,
 * and thanks with ways to get in touch. All three exist from the start and none is hidden here, so
 * it falls to the Rating behaviour to show one at a time. Each page brings its own heading, while
 * the close button is shared. Both rows of stars take their number from Rating::kStars.
 */
#include "screens/settings/rating.hpp"

#include "engine/ui/button.hpp"
#include "templates/meta/meta.hpp"

#include <fmt/core.h>

namespace tumblor::templates {
namespace {

constexpr float kPairButton = 376;

Node heading(const Caption& caption)
{
    return title(caption, theme::kGoldRibbon, 740);
}

Node starsToTap()
{
    constexpr float kSide = 140;
    // holding() adds to the node itself even through a const handle, which is why the loop can
    // drop its result.
    const Node stars = row("selectNode2", {}, 16).with<RatingSelectStar>();
    for (int number = 1; number <= Rating::kStars; ++number) {
        const Node off = icon(fmt::format("starBg{}", number), "star_off", kSide);
        // The numbers in the names start at 1: the first star is "star1Bgs" and holds "starBg1".
        // The lit star lies over the unlit one at the same size, so hiding it is enough to show
        // the star as off.
        const Node star(fmt::format("star{}Bgs", number), {off, icon("star", "star_on", kSide)});
        stars.holding({star.size(kSide, kSide).with<engine::Button>()});
    }
    return stars;
}

// These stars only show a result, so they have no buttons. They all share one name and can be told
// apart only by their order.
Node starsGiven()
{
    constexpr float kSide = 100;
    const Node stars = row("starNode3", {}, 12);
    for (int number = 1; number <= Rating::kStars; ++number)
        stars.holding({icon("starBg", "star_off", kSide).holding({icon("star", "star_on", kSide)})});
    return stars;
}

Node askPage()
{
    return Node("page1",
                {
                    heading(word("HaveFun")),
                    floating(image("picture", "mascot")).at(0, 170),
                    label("question", word("RatingLeave"), theme::kBody.sized(46), 720, 130).at(0, -110),
                    row("answers",
                        {
                            button("onBtnPage1No", theme::kSecondary, word("No"), "", kPairButton),
                            button("gotoPage2", theme::kPrimary, word("Yes"), "", kPairButton),
                        })
                        .at(0, -330),
                });
}

Node starsPage()
{
    // The OK button exists twice on the same spot, in an active and an idle finish. Whoever shows
    // one has to hide the other, or the idle one covers it.
    return Node("page2", {
                             heading(word("LikeTheGame")),
                             icon("picture", "heart", 220).at(0, 230),
                             label("hint", word("RatingTap"), theme::kBody.sized(46)).at(0, 50),
                             starsToTap().at(0, -90),
                             button("btn_ok", theme::kPrimary, word("OK")).at(0, -330),
                             button("btn_ok_d", theme::kIdle, word("OK")).at(0, -330),
                         });
}

Node feedbackPage()
{
    return Node("page3", {
                             heading(word("ContactUs")),
                             starsGiven().at(0, 280),
                             label("thanks", word("ThanksReview"), theme::kHeading).at(0, 160),
                             box("note", theme::kWell, theme::kContentWidth, 250)
                                 .at(0, -50)
                                 .holding({label("contracDes", "", theme::kBody).fill(24)}),
                             row("ways",
                                 {
                                     button("copyUrl", theme::kSecondary, word("CopyUrl"), "glyph_copy"),
                                     blankButton("onBtnConnectUs", theme::kPrimary, 192)
                                         .holding({icon("Icon", "glyph_mail", 84).at(0, kFaceLift)}),
                                 })
                                 .at(0, -330),
                         });
}

} // namespace

Node rating()
{
    // The close button comes last, so that no page covers it.
    return popup<Rating>(kSettingsHeight, {askPage().fill(), starsPage().fill(), feedbackPage().fill(),
                                           closeButton("closePage")});
}

} // namespace tumblor::templates

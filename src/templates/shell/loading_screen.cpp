/*
 * Builds the loading screen as a tree of nodes, without handling a tap or moving the bar itself.
 * Small helpers return a branch apiece, and loadingScreen puts them together: sky, pictures,
 * progress bar, consent row and two overlays that start hidden. Loading is attached to the bar,
 * and the buttons and pages carry names by which other code can find them.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/shell/start_up/bg_gradient_mult.hpp"
#include "game/shell/start_up/loading.hpp"
#include "templates/shell/shell.hpp"

namespace tumblor::templates {
namespace {

using namespace engine;

constexpr float kBarWidth = 780;

Node sky()
{
    const auto colours = [](BgGradientMult& gradient) {
        gradient.gradientColorNodeList = {
            {0, Color::rgb(0x6D4AE8)}, {0.55F, Color::rgb(0x4C8DFF)}, {1, Color::rgb(0x6FD8FF)}};
    };
    // adjust reaches the BgGradientMult that with has just added, so the two calls keep this
    // order.
    return image("sky").fill().with<BgGradientMult>().adjust<BgGradientMult>(colours);
}

// The lag is taken off the ball's object and added back to the icon within it, so the drawn ball
// starts at -0.37 * 780 = -288.6 from the groove's middle whatever kMarkerLag is.
Node progress()
{
    // The ball stands to the right of its object by as much as that lags behind the bar's end.
    const Node ball = Node("ballsImage", {icon("ball", "mascot", 120).at(Loading::kMarkerLag, 8)});
    const Node groove = bar("progress", "loadingBar", theme::kGold, kBarWidth, 60);
    groove.object().part("loadingBar").add<Loading>();
    return groove.holding({
        ball.at(-0.37F * kBarWidth - Loading::kMarkerLag, 0),
        label("loadText", word("Loading"), theme::kAction.sized(48)).at(0, -100),
    });
}

// The first text is set to the right and the second to the left, so that both meet at the "&". The
// consent row and the question both call this, so the screen holds two objects of either button's
// name, and a search for one has to start in its own branch.
Node links(const theme::Type& type, float linkWidth)
{
    return row("links",
               {
                   clicking(quietButton("openTerms", word("TermsOfUse"), type.right(), linkWidth)),
                   label("and", "&", type, 60),
                   clicking(quietButton("openPrivacy", word("PrivacyPolicy"), type.left(), linkWidth)),
               },
               0);
}

Node consent()
{
    // The button covers 100 by 100 around icons of 60, which gives a finger more room than the
    // picture shows.
    const Node tickBox =
        Node("clickCheckBox", {icon("box", "checkbox", 60), icon("checkBoxSelected", "check", 60)});
    return pill("consent", theme::kNight.withAlpha(0.3F), 800, 100)
        .holding({
            clicking(tickBox.size(100, 100).with<Button>()).anchor(edge::kLeft).at(50, 0),
            links(theme::kLight.sized(38), 310).at(40, 0),
        });
}

Node privacyQuestion()
{
    constexpr float kAnswerWidth = 370;
    const Node answers =
        row("answers", {
                           clicking(button("disagreePrivate", theme::kIdle, word("No"), "", kAnswerWidth)),
                           clicking(button("agreePrivate", theme::kPrimary, word("Yes"), "", kAnswerWidth)),
                       });
    const Node question = card("main", theme::kCardWidth, 620)
                              .holding({
                                  title(word("Confirm")),
                                  icon("tick", "check", 150).at(0, 135),
                                  links(theme::kBody.colored(theme::kBlue).sized(46), 360).at(0, -5),
                                  answers.anchor(edge::kBottom).at(0, 140),
                              });
    return shade(question).named("privatePanel").hidden();
}

// Both pages fill the same card and neither is hidden by itself, so showing the shade around them
// does not yet pick one.
Node legalPage(std::string_view name, const char* heading, std::string_view resource)
{
    return Node(name, {document(resource), title(word(heading), theme::kRibbon, 740)}).fill();
}

Node legalPages()
{
    const Node pages = card("main", theme::kCardWidth, 1400)
                           .holding({
                               legalPage("privateNode", "PrivacyPolicy", "Data/Privacy"),
                               legalPage("termsNode", "TermsOfUse", "Data/Terms"),
                               clicking(closeButton("closePrivacyTerms")),
                           });
    return shade(pages).named("privateTermsNode").hidden();
}

} // namespace

Node loadingScreen()
{
    return Node("LoadinBg",
                {
                    sky(),
                    rays(1500, kWhite.withAlpha(0.22F)).at(0, 60),
                    image("tower", "loading_tower").at(0, 20),
                    floating(image("logo", "logo")).at(0, 640),
                    progress().at(0, -560),
                    consent().anchor(edge::kBottom).at(0, 120),
                    privacyQuestion(),
                    legalPages(),
                })
        .fill();
}

} // namespace tumblor::templates

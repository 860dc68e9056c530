/*
 * Builds the two panels for a lost round: one offers to continue while a countdown runs, the other
 * shows the score and a retry button. The blocks inside them are small trees whose children are
 * placed from their parent, so a block moves as a whole. Times and scores start empty, for the
 * attached behaviours to fill in.
 */
#include "engine/ui/image.hpp"
#include "game/results/game_fail_panel.hpp"
#include "game/results/game_over_time_panel.hpp"
#include "templates/results/results.hpp"

namespace tumblor::templates {
namespace {

using namespace engine;

/// The seconds on a beating heart, in a ring that runs out.
Node countdown()
{
    constexpr float kRing = 500;
    const auto clockwise = [](Image& ring) { ring.sweep = Image::Sweep::Clockwise; };
    // The same ring twice at the same size: the dark one is the track, and the gold one on it is
    // set to sweep clockwise, so that the dark one appears where the gold has gone. The seconds
    // are a sibling of the heart, not its child, and so do not beat with it.
    return icon("time", "ring", kRing, theme::kWell)
        .holding({
            icon("TimeBar", "ring", kRing, theme::kGold).adjust<Image>(clockwise),
            pulsing(image("heart", "heart").size(312, 288)).at(0, -14),
            label("txtTime", "", theme::kHero.edged(theme::kDanger.edge).sized(150), 200).at(0, 4),
        });
}

Node scoreBlock()
{
    // The score and the rank hang on the caption. With the block at 120 in gameFailPanel they land
    // at 10 and -110, above the best score at -230.
    return label("ScoreLabelText", word("ScoreOver"), theme::kNote.sized(44))
        .holding({
            label("ScoreText", "", theme::kHeading.sized(150), theme::kContentWidth, 190).at(0, -110),
            label("Rank", "", theme::kBody.sized(36)).at(0, -230),
        });
}

Node bestScoreBlock()
{
    // The number is a child of the caption, so its 220 counts from -55 and puts it at 165. Caption
    // and number then run from -165 to 55 and from 65 to 265, inside the pill's half width of 310.
    return pill("Image", theme::kWell, 620, 104)
        .holding({
            image("crown", "crown").size(96, 78).at(-230, 4),
            label("BestScoreLabelText", word("Best"), theme::kNote.sized(44).left(), 220)
                .at(-55, 0)
                .holding({label("BestScorelText", "", theme::kHeading.right(), 200).at(220, 0)}),
        });
}

} // namespace

Node gameOverTimePanel()
{
    return popup<GameOverTimePanel>(
        940, {
                 title(word("Continue")),
                 countdown().at(0, 80),
                 button("btnVideo", theme::kPrimary, word("Continue"), "glyph_video").at(0, -310),
                 fadingIn(quietButton("btnNo", word("NoThanks"), theme::kLight.sized(48))).at(0, -570),
             });
}

Node gameFailPanel()
{
    return popup<GameFailPanel>(
        1200, {
                  title(word("GameOver"), theme::kRedRibbon),
                  floating(image("mascot", "mascot_sad")).at(0, 330),
                  scoreBlock().at(0, 120),
                  bestScoreBlock().at(0, -230),
                  clicking(button("btnAgain", theme::kPrimary, word("TarAgain"), "glyph_retry")).at(0, -440),
              });
}

} // namespace tumblor::templates

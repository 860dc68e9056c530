/*
 * Builds two pop-ups of the redeem screens: one to pick a game from a group of six toggles, the
 * other to type in a player id. Both go through popup(), which supplies the dimmed background and
 * the card named "main", and each gets its own view behaviour. The game tiles, the avatar and the
 * id text are left blank here.
 */
#include "engine/ui/input_field.hpp"
#include "engine/ui/toggle.hpp"
#include "screens/redeem/input_id_panel_view.hpp"
#include "screens/redeem/select_game_panel_view.hpp"
#include "templates/redeem/redeem.hpp"

namespace tumblor::templates {
namespace {

constexpr int kGames = 6;

/// For a button whose face changes colour under its text.
constexpr theme::Finish kChanging{theme::kIdle.picture, theme::kInk};

Node gameToggle()
{
    // The tick is a child of the outline, so both appear and vanish together. The node's name has
    // to match the one given to the Toggle below.
    const Node mark = image("Checkmark", "outline", theme::kGreen)
                          .fill(-4)
                          .holding({icon("tick", "check", 76).anchor(edge::kTopRight).at(-24, -24)});
    // The label's height of 88 holds about two lines of size 34 (2 * 34 * 1.3 = 88.4), which gives
    // a long name room to break.
    return box("Toggle", theme::kWell, 250, 320)
        .holding({
            icon("Background", "", 190).at(0, 42),
            label("Label", "", theme::kBody.sized(34), 220, 88).at(0, -104),
            mark,
        })
        .with<engine::Toggle>("Checkmark");
}

Node gameToggles()
{
    // Three columns make two rows of the six tiles: 3 * 250 + 2 * 24 = 798 wide and 2 * 320 + 24 =
    // 664 high.
    const Node toggles = grid("scrollContent", 3, 24).with<engine::ToggleGroup>();
    for (int place = 0; place < kGames; ++place)
        toggles.holding({gameToggle()});
    return toggles;
}

Node playerIdField()
{
    const theme::Type type = theme::kBody.sized(48);
    // The placeholder starts 24 units to the right of the typed text (14 - 340 = -326 against
    // -350), which leaves a gap for the caret, 5 wide, in an empty field.
    return box("m_InputID", theme::kWell, theme::kContentWidth, 132)
        .holding({
            image("frame", "outline", theme::kBlue).fill(),
            label("Placeholder", word("EnterPlayID"), type.colored(theme::kGrey).left(), 680).at(14, 0),
            label("Text", "", type.left(), 700, 104),
            box("Caret", theme::kBlue, 5, 0, 2),
        })
        .with<engine::InputField>();
}

} // namespace

Node selectGamePanel()
{
    const Node buttons = row("buttons", {
                                            button("m_BtnCancel", theme::kSecondary, word("Cancel"), "", 380),
                                            button("m_BtnConfirm", kChanging, word("Confirm"), "", 380),
                                        });
    // "prompt" and "txtHint" lie at the same place, so they can be read only one at a time.
    return popup<SelectGamePanelView>(
        1200,
        {
            title(word("SelectGame")),
            gameToggles().at(0, 140),
            label("prompt", word("SelectGameTip"), theme::kNote.sized(42)).at(0, -282),
            label("txtHint", word("SelectDesc"), theme::kNote.colored(theme::kRed), theme::kContentWidth, 136)
                .at(0, -282),
            buttons.at(0, -456),
        });
}

Node inputIdPanel()
{
    // Without a picture the image has no size of its own, so it is set here.
    const Node playerCard = image("m_ImgCard")
                                .size(theme::kContentWidth, 325)
                                .holding({icon("m_ImgAvatar", "", 230).at(-220, 8)});
    return popup<InputIDPanelView>(
        1140, {
                  title(word("EnterPlayID")),
                  playerCard.at(0, 280),
                  label("descText", word("PleaseIDDesc"), theme::kBody).at(0, 50),
                  playerIdField().at(0, -70),
                  button("m_BtnSubmit", kChanging, word("Submit")).at(0, -280),
                  quietButton("btnSubmitLaterClick", word("SubmitLater"), theme::kNote.sized(40)).at(0, -440),
              });
}

} // namespace tumblor::templates

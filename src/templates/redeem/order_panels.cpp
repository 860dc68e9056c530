/*
 * Builds the panel that asks the player to confirm an order and the one that reports its success.
 * Both show the same prize group, whose pictures and amount start empty and carry the names that
 * each panel passes in. redeemPanel also hands its view the two further panels it refers to, while
 * redeemSuccessPanel adds a timer.
 */
#include "screens/redeem/redeem_panel_view.hpp"
#include "screens/redeem/redeem_success_panel.hpp"
#include "templates/redeem/redeem.hpp"

namespace tumblor::templates {
namespace {

/// The gift in its rays of light, over the amount of the game's currency that it holds.
Node prize(std::string_view gift, std::string_view coin, std::string_view amount)
{
    // The gift is given no picture here, so its size has to be set by hand. The amount is a child
    // of the pill and moves with it.
    return Node("prize",
                {
                    rays(520),
                    floating(image(gift).size(360, 312)),
                    pill("amount", theme::kPurple, 380, 104)
                        .at(0, -226)
                        .holding({
                            icon(coin, "", 116).anchor(edge::kLeft).at(40, 0),
                            label(amount, "", theme::kAction.edged(theme::kSpecial.edge), 250).at(40, 2),
                        }),
                });
}

Node account()
{
    // The parts share the row without touching: the icon ends at -302, the text runs from -285 to
    // 125, and the button starts at 136.
    return box("account", theme::kWell, theme::kContentWidth, 132)
        .holding({
            icon("icon", "glyph_user", 56, theme::kPurple).at(-330, 0),
            label("m_TxtID", "", theme::kBody.left().plain(), 410, 112).at(-80, 0),
            button("setBtnClick", theme::kSecondary, word("Modifys"), "", 236, 96).at(254, -2),
        });
}

} // namespace

Node redeemPanel()
{
    const Node panel = popup<RedeemPanelView>(
        1320,
        {
            title(word("RewardTitle"), theme::kGoldRibbon, 760),
            closeButton("CloseView"),
            prize("m_ImgIcon", "m_ImgCoin", "m_TxtCoin").at(0, 320),
            label("accountText", word("YourAccount"), theme::kBody).at(0, -34),
            account().at(0, -148),
            button("redeemGame", theme::kPrimary, word("Redeem")).at(0, -340),
            label("agreeText", word("ByAgree"), theme::kNote).at(0, -478),
            quietButton("showTremsView", word("TermsOfUse"), theme::kBody.colored(theme::kSecondary.edge))
                .at(0, -546),
        });
    // popup has attached the view by now, and require fetches that same instance, so the fields
    // are set on the panel that is returned.
    auto& view = panel.object().require<RedeemPanelView>();
    // The name has to match the one under which defineRedeemTemplates registers inputIdPanel,
    // letter for letter.
    view.inputIDPanel = engine::loadTemplate("Prefab/InputIDPanel");
    view.termsPanel = engine::loadTemplate("Prefab/TermsPanel");
    return panel;
}

Node redeemSuccessPanel()
{
    const Node heading = title(word("Congratulations"), theme::kGoldRibbon);
    // Renames the part that title() made, so it can no longer be found as "title". The heading is
    // a handle, so the new name holds inside the popup below.
    heading.object().part("title").name = "titleText";
    // The timer shows dashes until a time is written to timeText; dayText, amount and gift start
    // out empty.
    return popup<RedeemSuccessPanel>(
        1320,
        {
            heading,
            prize("headImage", "iconImage", "numberText").at(0, 320),
            label("descText", word("RedeemSuccessDesc"), theme::kBody.sized(38), theme::kContentWidth, 160)
                .at(0, -64),
            pill("timer", theme::kWell, 560, 128)
                .at(0, -222)
                .holding({
                    icon("icon", "glyph_clock", 72, theme::kPurple).at(-204, 0),
                    label("timeText", "--:--:--", theme::kHeading.sized(76), 390).at(44, 2),
                }),
            label("dayText", "", theme::kNote.sized(38)).at(0, -340),
            button("CloseView", theme::kPrimary, word("OK")).at(0, -504),
        });
}

} // namespace tumblor::templates

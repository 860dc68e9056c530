/*
 * Builds the panel that sells a hint for diamonds, coins or a video, and the short notice that
 * follows a hint. Both show the same lit bulb, and the prices are ordinary buttons whose text part
 * has been renamed.
 */
#include "game/results/hint_panel_view.hpp"
#include "templates/results/results.hpp"

namespace tumblor::templates {
namespace {

Node priceButton(std::string_view name, const theme::Finish& finish, std::string_view currency,
                 std::string_view priceName)
{
    // The caption is left empty because the price is not known here.
    const Node price = button(name, finish, "", currency, 376);
    // Gives the price text a name of its own, so the two buttons in the row can be told apart by
    // it. The part is then no longer found as "Text".
    price.object().part("Text").name = priceName;
    return price;
}

Node litBulb()
{
    return Node("light", {rays(440), floating(image("bulb", "bulb"))});
}

} // namespace

Node hintPanel()
{
    return popup<HintPanelView>(
        1080,
        {
            litBulb().at(0, 230),
            title(word("Hint"), theme::kRibbon, 640),
            clicking(closeButton("CloseView")),
            label("text", word("WatchAdDesc"), theme::kBody).at(0, -40),
            row("prices", {priceButton("userDiamond", theme::kSpecial, "head_diamond", "DiamondNumText"),
                           priceButton("userCoin", theme::kSecondary, "head_coin", "CoinNumText")})
                .at(0, -200),
            button("userClaim", theme::kPrimary, word("UseHint"), "glyph_video", theme::kContentWidth)
                .at(0, -385),
        });
}

Node hitSuccessPanel()
{
    // The behaviour is called HintSuccessPanelView, but the template name is HitSuccessPanel; a
    // loader has to use the latter spelling.
    return popup<HintSuccessPanelView>(620, {
                                                litBulb().at(0, -30),
                                                sparkles(560, 300).at(0, -20),
                                                title(word("Hint")),
                                            });
}

} // namespace tumblor::templates

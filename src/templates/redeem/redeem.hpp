#pragma once

#include "templates/pieces.hpp"

namespace tumblor::templates {

/// Packages the screens on the road from the choice of a game to a placed order.
void defineRedeemTemplates();

Node cashListPanel();
Node offerCard();
Node orderCard();
Node cashRulePanel();
Node redeemPanel();
Node redeemSuccessPanel();
Node selectGamePanel();
Node inputIdPanel();

/// The two pages that lead from the menu to the offers and back to the game.
Node homeGuide();
/// Lies over the offers list.
Node redeemGuide();

// The measures of the offers list, which its guide has to match.
constexpr Color kListPage = Color::rgb(0xDFE2F8);
constexpr float kListCardWidth = 1000;
constexpr float kOfferCardHeight = 280;

} // namespace tumblor::templates

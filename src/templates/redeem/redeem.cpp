/*
 * Gives the builders of the redeem screens the names by which they can be loaded as templates.
 */
#include "templates/redeem/redeem.hpp"

#include "engine/scene/template.hpp"

namespace tumblor::templates {

void defineRedeemTemplates()
{
    engine::defineTemplate("Prefab/CashListPanel", cashListPanel);
    engine::defineTemplate("Prefab/Card", offerCard);
    engine::defineTemplate("Prefab/Item", orderCard);
    engine::defineTemplate("Prefab/CashRulePanel", cashRulePanel);
    engine::defineTemplate("Prefab/RedeemPanel", redeemPanel);
    engine::defineTemplate("Prefab/RedeemSuccessPanel", redeemSuccessPanel);
    engine::defineTemplate("Prefab/SelectGamePanel", selectGamePanel);
    engine::defineTemplate("Prefab/InputIDPanel", inputIdPanel);
    // homeGuide is also built straight into the scene by buildScene, as guideView. redeemGuide
    // gets no template name here.
    engine::defineTemplate("Prefab/GuidePanel", homeGuide);
}

} // namespace tumblor::templates

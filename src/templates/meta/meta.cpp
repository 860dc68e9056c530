/*
 * Registers the builders of these screens and list items under names. Only the functions are
 * handed over, so nothing is built yet.
 */
#include "templates/meta/meta.hpp"

#include "engine/scene/template.hpp"

namespace tumblor::templates {

void defineMetaTemplates()
{
    // These names are lookup keys: whoever asks for a template has to spell its name exactly so,
    // case included.
    engine::defineTemplate("Prefab/SkinsPanel", skinsPanel);
    engine::defineTemplate("Prefab/CardItem", cardItem);
    engine::defineTemplate("Prefab/ShopPanel", shopPanel);
    engine::defineTemplate("Prefab/SettingPanel", settingPanel);
    engine::defineTemplate("Prefab/Contactus", contactUs);
    engine::defineTemplate("Prefab/TermsPanel", termsPanel);
    engine::defineTemplate("Prefab/PrivacyPanel", privacyPanel);
    engine::defineTemplate("Prefab/Rating", rating);
    engine::defineTemplate("Prefab/GMNode", gmNode);
    engine::defineTemplate("Prefab/countryItem", countryItem);
}

} // namespace tumblor::templates

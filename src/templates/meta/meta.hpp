#pragma once

#include "templates/pieces.hpp"

/// The screens around the game: skins, the ball shop, the settings with their pages, and the debug panel.
namespace tumblor::templates {

/// Also that of the small pop-ups over the settings, so that they cover its card exactly.
constexpr float kSettingsHeight = 980;

void defineMetaTemplates();

/// The scene's catalogue of the outside games' skins.
Node cardManager();

Node skinsPanel();
Node cardItem();
Node shopPanel();
Node settingPanel();
Node contactUs();
Node termsPanel();
Node privacyPanel();
Node rating();
Node gmNode();
Node countryItem();

} // namespace tumblor::templates

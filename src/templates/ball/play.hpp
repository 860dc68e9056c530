#pragma once

#include "templates/pieces.hpp"

namespace tumblor::templates {

/// Packages the layers and the coin popup.
void defineBallTemplates();

/// The camera, the tower and the ball, in front of their backdrop.
Node playWorld();

/// What lies over the tower: the touch zone, the progress, the fire meter and the start menu. It belongs on
/// the sheet named "Canvas", and has to enter the scene together with the world.
Node playScreen();

/// The start menu's way to the offers, in its place on the screen.
Node redeemButton(std::string_view name);

} // namespace tumblor::templates

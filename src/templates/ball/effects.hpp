#pragma once

#include "templates/pieces.hpp"

/// The particle effects of the ball game.
namespace tumblor::templates::effects {

Node trail();
Node fire();
/// Where the idle ball lands.
Node splash();
/// Where the ball dies.
Node shatter();
Node confetti();

} // namespace tumblor::templates::effects

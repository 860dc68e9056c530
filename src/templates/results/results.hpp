#pragma once

#include "templates/pieces.hpp"

namespace tumblor::templates {

/// Packages the panels that end a round, and the hint panels.
void defineResultTemplates();

/// The banner of a bonus level, which belongs to the scene.
Node specialPanel();

Node successfulPanel();
Node getSuccessPanel();
Node bounsPanel();
Node openResultPanel();
Node gameOverTimePanel();
Node gameFailPanel();
Node hintPanel();
Node hitSuccessPanel();

} // namespace tumblor::templates

#pragma once

#include "templates/pieces.hpp"

namespace tumblor::templates {

/// The pillar with the goal at its foot, and the place where the layers go.
Node tower();

/// Packages a layer of each shape, under the names that the level database gives.
void defineLayerTemplates();

} // namespace tumblor::templates

#pragma once

#include "templates/pieces.hpp"

namespace tumblor::templates {

/// The ball in all its skins, with its shadow and its effects, and the shards that it breaks into.
Node player();

} // namespace tumblor::templates

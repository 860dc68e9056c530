#pragma once

#include "engine/scene/node.hpp"

#include <functional>

namespace engine {

/// Makes a fresh tree of objects each time it is called.
using Template = std::function<Node()>;

/// Packages a template under a name such as "Prefab/Card". Like all resources, it is found ignoring case.
void defineTemplate(std::string_view name, Template build);

/// Throws when there is no such template.
Template loadTemplate(std::string_view name);

/// Puts a copy of a packaged template into the scene. The copy of "Prefab/Card" is named "Card(Clone)".
Object& instantiate(std::string_view name, Object* parent = nullptr);

constexpr std::string_view kCloneSuffix = "(Clone)";

} // namespace engine

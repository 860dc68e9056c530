#include "templates/scene.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "templates/pieces.hpp"

namespace tumblor::templates {

void buildScene()
{
    engine::scene::add(Node("Canvas").with<engine::Canvas>());
}

} // namespace tumblor::templates

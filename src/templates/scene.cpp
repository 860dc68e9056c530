#include "templates/scene.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "templates/ball/play.hpp"

namespace tumblor::templates {

void buildScene()
{
    defineBallTemplates();
    engine::scene::add(Node("gameObj", {playWorld(), Node("Canvas", {playScreen()}).with<engine::Canvas>()}));
}

} // namespace tumblor::templates

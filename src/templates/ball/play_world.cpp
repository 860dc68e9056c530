/*
 * Assembles the world as one tree under the GameController: backdrop, camera, tower, ball and
 * confetti, each from its own builder.
 */
#include "engine/ui/canvas.hpp"
#include "engine/world/camera.hpp"
#include "game/ball/camera_follow.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/gradient_background.hpp"
#include "templates/ball/effects.hpp"
#include "templates/ball/play.hpp"
#include "templates/ball/player.hpp"
#include "templates/ball/tower.hpp"

namespace tumblor::templates {
namespace {

using namespace engine;

/// The lens rides above the point that follows the ball. It sees no farther down than the live layers reach.
Node camera()
{
    // The offset and the tilt belong to this child, so CameraFollow can move the parent without
    // touching them. As built, the ball is 17.5 - 1.3 = 16.2 away along z, well within the range
    // of 8 to 40.
    const Node lens = Node("lens")
                          .at(0, 4.2F, 17.5F)
                          .turned({-23.5F, 0, 0})
                          .with<Camera>()
                          .adjust<Camera>([](Camera& optics) {
                              optics.fieldOfView = 35;
                              optics.orthographicSize = 5.8F;
                              optics.nearest = 8;
                              optics.farthest = 40;
                          });
    return Node("Main Camera", {lens}).smoothed().with<CameraFollow>();
}

Node backdrop()
{
    // The order of -1 keeps this canvas behind the rest.
    return Node("Backdrop", {image("backgroundImage").fill().with<GradientBackground>()}).with<Canvas>(-1);
}

} // namespace

Node playWorld()
{
    return Node("World", {backdrop(), camera(), tower(), player(), effects::confetti()})
        .with<GameController>();
}

} // namespace tumblor::templates

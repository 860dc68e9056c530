/*
 * Steers the ball by watching the layer below it and moving one finger. play() and crash() each
 * give steerBall() two questions, when to press and when to stop; it asks them frame by frame,
 * moves the finger and runs the frame. The score serves as the count of broken layers.
 * fingerIsDown_ keeps the finger's state between calls, so that a press already held is not sent
 * again.
 */
#include "drive/driver.hpp"

#include "engine/ui/input.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/level_controller.hpp"
#include "game/ball/mouse_down_zone.hpp"
#include "game/ball/platform.hpp"
#include "game/ball/player_controller.hpp"

#include <algorithm>

// The Driver's part in the ball game. It looks at the tower as a player does, and only presses and releases.
namespace tumblor {
namespace {

using namespace engine;

constexpr Pointer kPlayingFinger{0, {0, -300}};
/// Far longer than a turn of the tower.
constexpr int kLongestWaitFrames = 1200;

const Platform* nextLayer()
{
    return GameController::Instance->levelController->NextPlatform();
}

// Needs a next layer unless the ball is on fire, in which case the layer is not looked at.
bool wouldDie()
{
    const PlayerController& ball = *PlayerController::instance;
    return !ball.isOnFire() && ball.CheckPlatformGround(*nextLayer());
}

bool hasObstacle(const Platform& layer)
{
    return std::ranges::any_of(layer.platformParts,
                               [](const Object* part) { return part->tag == Platform::kObstacleTag; });
}

} // namespace

bool Driver::canPlay() const
{
    const input::Hit hit = input::hitTest(kPlayingFinger.position);
    return dynamic_cast<MouseDownZone*>(hit.handler) && !hit.locked &&
           PlayerController::instance->isPlaying();
}

void Driver::press()
{
    const input::Hit hit = input::hitTest(kPlayingFinger.position);
    if (!hit.handler || hit.locked)
        throw std::runtime_error("the play area takes no presses");
    if (!dynamic_cast<MouseDownZone*>(hit.handler))
        throw std::runtime_error("the play area is covered by " + hit.handler->object().name);
    if (!std::exchange(fingerIsDown_, true))
        input::press(kPlayingFinger);
}

void Driver::release()
{
    fingerIsDown_ = false;
    input::release(kPlayingFinger);
}

void Driver::steerBall(const std::function<bool()>& wantsToPress, const std::function<bool()>& isDone)
{
    const PlayerController& ball = *PlayerController::instance;
    if (!ball.isPlaying() || !nextLayer())
        throw std::runtime_error("there is no ball to play with");
    // Lifts a finger that an earlier press() left down, so that the loop starts from a known
    // state.
    release();

    int score = GameController::Score();
    for (int waited = 0; ball.isPlaying() && !isDone(); ++waited) {
        // A change of score restarts the wait, so the limit of 1200 frames, 20 seconds of game,
        // holds for one layer and not for the tower.
        if (std::exchange(score, GameController::Score()) != GameController::Score())
            waited = 0;
        if (waited > kLongestWaitFrames)
            throw std::runtime_error("the ball is stuck");
        // Asked twice, since a press may at once start the one drop that was wanted.
        if (!fingerIsDown_ && wantsToPress())
            press();
        if (fingerIsDown_ && !wantsToPress())
            release();
        frame();
    }
    release();
}

void Driver::play(std::optional<int> layers)
{
    const PlayerController& ball = *PlayerController::instance;
    const int start = GameController::Score();
    const auto broken = [start] { return GameController::Score() - start; };
    // A drop under way counts as a broken layer, so that the finger lifts in time. With 3 layers
    // wanted, 2 broken and a drop running, 2 + 1 >= 3 stops the pressing, and steerBall() then
    // waits for the drop to end.
    const auto enough = [&] { return layers && broken() + (ball.isDropping() ? 1 : 0) >= *layers; };
    steerBall([&] { return !enough() && !wouldDie(); }, [&] { return enough() && !ball.isDropping(); });
    if (!ball.isPlaying() && nextLayer())
        throw std::runtime_error("the ball died");
}

void Driver::crash()
{
    const PlayerController& ball = *PlayerController::instance;
    // Breaks layers without an obstacle at once; at a layer with one, it waits until the obstacle
    // is under the ball.
    steerBall([&] { return !ball.isDropping() && (wouldDie() || !hasObstacle(*nextLayer())); },
              [] { return false; });
    if (!nextLayer())
        throw std::runtime_error("the level was won before an obstacle came");
}

} // namespace tumblor

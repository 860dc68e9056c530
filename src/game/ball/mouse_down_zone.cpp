/*
 * Locks onto the first pointer that goes down and ignores all others until that one is lifted.
 */
#include "game/ball/mouse_down_zone.hpp"

#include "engine/scene/scene.hpp"
#include "game/ball/player_controller.hpp"

namespace tumblor {

using namespace engine;

void MouseDownZone::onCreate()
{
    playerController = scene::findComponent<PlayerController>();
}

void MouseDownZone::onPointerDown(const Pointer& pointer)
{
    if (std::exchange(isLockInput, true))
        return;
    currentID = pointer.id;
    playerController->MouseDown();
}

void MouseDownZone::onPointerUp(const Pointer& pointer)
{
    if (!isLockInput || pointer.id != currentID)
        return;
    // Unlocks even when no game has started, or the next press would be ignored.
    isLockInput = false;
    if (playerController->IsGameStarted())
        playerController->MouseUp();
}

} // namespace tumblor

/*
 * Brings a component's hooks in line with its state: onCreate runs once, and onEnable and
 * onDisable run only when the combined running state flips. Each flag is set before its hook, so a
 * hook that leads back here does not run twice.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/scene_access.hpp"
#include "engine/system/log.hpp"

#include <utility>

namespace engine {

void Component::setEnabled(bool enabled)
{
    enabled_ = enabled;
    refreshRunning();
}

void Component::create()
{
    if (!std::exchange(created_, true))
        log::guarded([this] { onCreate(); });
}

void Component::refreshRunning()
{
    const bool running = created_ && enabled_ && object_->isVisible();
    if (running == running_)
        return;
    running_ = running;
    SceneAccess::noteChange();
    log::guarded([&] { running ? onEnable() : onDisable(); });
}

} // namespace engine

/*
 * Keeps a moving window of a tower alive. Init takes a pool and a level, SpawnPlatforms fills the
 * window from the top, and each DestructPlatform drops the front of the queue and spawns the next
 * layer down, until none is left. The queue holds plain pointers to pooled layers, so it is
 * emptied whenever the pool takes them back or destroys them.
 */
#include "game/ball/level_controller.hpp"

#include "engine/system/clock.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/platform.hpp"

#include <cmath>

namespace tumblor {

using namespace engine;

void LevelController::onCreate()
{
    projectData = &GameController::Instance->projectData;
    levelDatabase = &GameController::Instance->levelDatabase;
    platformsContainer = part("platformsContainer");
    pillarTransform = part("pillarTransform");
    levelDatabase->Init();
}

void LevelController::onPhysicsStep()
{
    // Wrapping at 360 keeps the angle small, so a long session does not wear away its precision.
    turn_ = std::fmod(turn_ + projectData->platformsRotationSpeed * clock::kPhysicsStep, 360.0F);
    platformsContainer->rotation = fromAngles({0, turn_, 0});
}

const Level& LevelController::loadedLevel() const
{
    // The pool is the sign of a loaded level, since UnloadLevel leaves the level pointer set.
    if (!platformPool)
        throw std::logic_error("no level is loaded");
    return *level;
}

void LevelController::Init(Pool pool, std::shared_ptr<const Level> loaded)
{
    UnloadLevel();
    platformPool = std::move(pool);
    level = std::move(loaded);
    ResetLevel();
}

void LevelController::ResetLevel()
{
    const int quarter = loadedLevel().layerCount() / 4;
    platformPool->returnAll();
    platformsQueue.clear();

    // The pillar's foot stays at -1 for any height. With 70 layers the half height is 17 + 1.1 =
    // 18.1, so it reaches 35.2, just above the top layer at 34.5.
    const float halfHeight = static_cast<float>(quarter) + 1.1F;
    pillarTransform->scale = {1, halfHeight, 1};
    pillarTransform->position = {0, halfHeight - 1, 0};

    currentScaleValue = (projectData->minScaleValue + projectData->maxScaleValue) / 2;
    isScaleGrow = true;
}

void LevelController::UnloadLevel()
{
    if (platformPool)
        platformPool->destroyAll();
    platformPool.reset();
    platformsQueue.clear();
}

void LevelController::SpawnPlatforms(int count)
{
    const int layers = loadedLevel().layerCount();
    lastSpawnedPlatformIndex = layers - 1;
    // For 70 layers and a count of 20 this spawns 69 down to 51, and leaves 50 as the next index.
    for (int index = layers - 1; index >= 0 && index > layers - count; --index)
        SpawnAndInitializePlatform(index);
}

// Moves the width back and forth between the limits. With limits 1 and 2 and a step of 0.5, it
// runs 1.5, 2, 1.5, 1, 1.5. The direction turns only after a limit is reached, so an uneven step
// can overshoot it.
void LevelController::stepWidth()
{
    currentScaleValue += isScaleGrow ? projectData->scaleStep : -projectData->scaleStep;
    isScaleGrow = isScaleGrow ? currentScaleValue < projectData->maxScaleValue
                              : currentScaleValue <= projectData->minScaleValue;
}

void LevelController::SpawnAndInitializePlatform(int index)
{
    const LevelBytes& bytes = *loadedLevel().levelPlatformsData.at(index);
    const auto number = static_cast<float>(index);

    Object& layer = platformPool->take();
    layer.setParent(platformsContainer.get());
    layer.setWorldPosition({0, PLATFORM_POSITION_VALUE * number, 0});
    layer.rotation = fromAngles({0, PLATFORM_ROTATE_VALUE * number, 0});
    layer.name = std::to_string(index);

    stepWidth();
    // Runs from 0 at the bottom to just under 1 at the top: 69/70 for the highest of 70 layers.
    const float height = number / static_cast<float>(level->layerCount());
    const LevelColorPreset& colors = level->levelColorPreset;
    auto& platform = layer.require<Platform>();
    platform.Init(index, bytes.data, mix(colors.endColor, colors.startColor, height), height,
                  currentScaleValue, GameController::DefaultPlatformMaterial(),
                  GameController::ObstaclePlatformMaterial());
    platformsQueue.push_back(&platform);
    --lastSpawnedPlatformIndex;
}

// Removes the front of the queue whichever layer it is given, so callers should pass
// NextPlatform().
void LevelController::DestructPlatform(Platform& platform)
{
    platform.DestructObject();
    if (!platformsQueue.empty())
        platformsQueue.pop_front();
    if (lastSpawnedPlatformIndex >= 0)
        SpawnAndInitializePlatform(lastSpawnedPlatformIndex);
}

} // namespace tumblor

#pragma once

#include "engine/scene/pool.hpp"
#include "game/ball/level.hpp"

#include <deque>

namespace tumblor {

class LevelDatabase;
class Platform;
struct ProjectData;

/// The turning tower. However tall the level is, only the layers just below the ball exist.
class LevelController : public engine::Component {
public:
    static constexpr float PLATFORM_POSITION_VALUE = 0.5F; ///< the height of a layer
    static constexpr float PLATFORM_ROTATE_VALUE = 5;      ///< degrees from each layer to the one above

    void Init(engine::Pool pool, std::shared_ptr<const Level> loaded);
    /// Takes every layer away, ready to spawn the same level again.
    void ResetLevel();
    void UnloadLevel();

    /// The top `count` - 1 layers, or all of a level that has fewer than `count`.
    void SpawnPlatforms(int count);
    void SpawnAndInitializePlatform(int index);
    /// Breaks the layer, and adds one at the bottom of the live ones.
    void DestructPlatform(Platform& platform);

    /// The layer that the ball meets next; none once the last is broken.
    Platform* NextPlatform() const { return platformsQueue.empty() ? nullptr : platformsQueue.front(); }
    int PlatformsQueueCount() const { return static_cast<int>(platformsQueue.size()); }

protected:
    void onCreate() override;
    void onPhysicsStep() override;

private:
    const Level& loadedLevel() const;
    void stepWidth();

    const ProjectData* projectData = nullptr;
    LevelDatabase* levelDatabase = nullptr;
    engine::Ref<engine::Object> platformsContainer;
    engine::Ref<engine::Object> pillarTransform;
    std::optional<engine::Pool> platformPool;
    std::shared_ptr<const Level> level;
    std::deque<Platform*> platformsQueue; ///< from the top down
    int lastSpawnedPlatformIndex = -1;    ///< of the next layer to spawn
    float currentScaleValue = 1;
    bool isScaleGrow = true;
    float turn_ = 0;
};

} // namespace tumblor

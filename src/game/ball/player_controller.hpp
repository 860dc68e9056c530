#pragma once

#include "engine/scene/component.hpp"
#include "engine/system/signal.hpp"

#include <limits>

namespace engine {
class Animator;
class Image;
class ParticleSystem;
class RigidBody;
} // namespace engine

namespace tumblor {

class LevelController;
class Platform;
struct AudioSettings;
struct ProjectData;

/// The ball. While the finger is down it smashes through the tower, layer by layer, until an obstacle stops
/// it. Enough layers in a row fill the fire meter, and a burning ball smashes obstacles too.
class PlayerController : public engine::Component {
public:
    static constexpr float PITCH_MIN = 1;
    static constexpr float PITCH_MAX = 2;

    static engine::Ref<PlayerController> instance;

    /// Puts it on the top layer, ready for a new run.
    void Init();
    /// Brings it back where it died.
    void Revive();

    /// A dead or finished ball takes no press.
    void MouseDown();
    void MouseUp();

    /// Whether the layer has an obstacle below the ball.
    bool CheckPlatformGround(const Platform& platform) const;

    void DisableCombo();
    void DestructPlayer();
    void LongVibration() const;
    static void PlayBounceSound();
    /// `pitch` is the layer's height, from 0 to 1. The lower it lies, the higher it sounds.
    static void PlayDestructSound(float pitch);

    /// Whether this level has seen a press.
    bool IsGameStarted() const { return isGameStarted; }
    /// Neither dead nor finished.
    bool isPlaying() const { return isEnabled; }
    bool isOnFire() const { return isComboReached; }
    bool isDropping() const { return movementTween.isRunning(); }

    engine::Signal<> onGameStarted;
    engine::Signal<const Platform&> onPlayerDestructPlatform;
    engine::Signal<bool> onPlayerDown;

    float playerOffset = 0.45F; ///< its height above the layer that it rests on

protected:
    void onCreate() override;
    void onFrame() override;

private:
    engine::Routine drive();
    void dropThrough(Platform& platform);
    void smash(Platform& platform);
    void win();
    void die(Platform& platform);
    void chargeFireMeter();
    void setBurning(bool burning) const;
    void bounceOffObstacle() const;
    void shortVibration();
    void hideShards() const;

    const ProjectData* projectData = nullptr;
    const AudioSettings* audioSettings_ = nullptr;
    engine::Ref<LevelController> levelController;
    engine::Ref<engine::Object> playerTransform;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::Object> playerDestructedModel;
    engine::Ref<engine::ParticleSystem> playerTrailParticleSystem;
    engine::Ref<engine::ParticleSystem> comboParticleSystem;
    engine::Ref<engine::ParticleSystem> shatterParticleSystem_;
    engine::Ref<engine::Object> comboObject;
    engine::Ref<engine::Image> comboFillbarImage;
    engine::Ref<engine::Object> comboWarningObject;
    std::vector<engine::RigidBody*> destructRigidbodies;
    std::vector<engine::Vec3> desctructPlayerPositions;

    int comboStartColums = 5;
    int comboRequireColums = 10;
    float comboActiveTime = 1;
    float comboTimePerDestruct = 0.1F;
    float comboTimer = 0; ///< the fire meter, from 0 to 1
    bool isComboEnabled = false;
    bool isComboReached = false;
    int destructInARow = 0;

    bool isEnabled = true;
    bool isGameStarted = false;
    bool mouseDown = false;
    engine::Tween movementTween;
    engine::RoutineHandle jumpRoutine;
    engine::Tween disableTweenCase;

    double vibrationCooldown = 0.07;
    double vibrationTime = std::numeric_limits<double>::lowest();
};

} // namespace tumblor

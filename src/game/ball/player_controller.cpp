/*
 * Runs the ball from a press to its death or victory. MouseDown starts the routine `drive`, which
 * waits for a drop to end and then starts the next through dropThrough; the end of the fall calls
 * smash, which breaks the layer, scores and charges the fire meter. The routine ends when the
 * finger lifts, the tower runs out or an obstacle kills the ball, while onFrame drains the meter.
 * `isEnabled` gates presses, bounces and the draining. Init belongs after the building of the
 * tower, as it takes the ball's height from the next layer.
 */
#include "game/ball/player_controller.hpp"

#include "engine/scene/animator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/system/clock.hpp"
#include "engine/system/device.hpp"
#include "engine/system/settings.hpp"
#include "engine/ui/image.hpp"
#include "engine/world/collider.hpp"
#include "engine/world/particle_system.hpp"
#include "engine/world/rigid_body.hpp"
#include "foundation/numbers.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/jump_coin.hpp"
#include "game/ball/level_controller.hpp"
#include "game/ball/platform.hpp"
#include "state/game_config.hpp"
#include "state/redeem_award.hpp"

#include <algorithm>
#include <cmath>

namespace tumblor {
namespace {

using namespace engine;

constexpr float kProbeRadius = 0.1F;
constexpr int kBreaksBeforeBounce = 2;
constexpr float kMeterWarningLevel = 0.2F;
constexpr Color kBurningMeter = Color::rgb(0xFF3B30);
constexpr float kExplosionForce = 5;
constexpr float kExplosionRadius = 10;
constexpr float kShardSeconds = 2;

// Tells whether a vibration was really requested, so that shortVibration starts its cooldown for
// nothing less.
bool vibrate(int milliseconds)
{
    if (!settings::vibration() || milliseconds == 0)
        return false;
    device::vibrate(milliseconds);
    return true;
}

} // namespace

Ref<PlayerController> PlayerController::instance;

void PlayerController::onCreate()
{
    instance = this;
    projectData = &GameController::Instance->projectData;
    audioSettings_ = &GameController::Instance->audioSettings;
    levelController = scene::findComponent<LevelController>();
    playerTransform = part("playerTransform");
    playerAnimator = playerTransform->require<Animator>();
    playerTrailParticleSystem = part<ParticleSystem>("playerTrailParticleSystem");
    comboParticleSystem = part<ParticleSystem>("comboParticleSystem");
    comboObject = scene::root().part("comboObject");
    comboFillbarImage = comboObject->part<Image>("comboFillbarImage");
    comboWarningObject = comboObject->part("comboWarningObject");

    playerDestructedModel = part("playerDestructedModel");
    shatterParticleSystem_ = playerDestructedModel->part<ParticleSystem>("shatter");
    destructRigidbodies = playerDestructedModel->getAll<RigidBody>();
    for (const RigidBody* shard : destructRigidbodies)
        desctructPlayerPositions.push_back(shard->object().position);

    comboStartColums = projectData->comboStartColums;
    comboRequireColums = projectData->comboRequireColums;
    comboActiveTime = projectData->comboActiveTime;
    // The share of the meter that one break fills: 20 required breaks give 0.05.
    comboTimePerDestruct = 1 / static_cast<float>(comboRequireColums);
}

void PlayerController::Init()
{
    // A press or a drop that is still under way belongs to the tower that is gone.
    jumpRoutine.stop();
    movementTween.kill();
    mouseDown = false;

    if (const Platform* top = levelController->NextPlatform()) {
        playerTransform->position.y = top->object().worldPosition().y + playerOffset;
        playerTransform->skipSmoothing();
    }
    DisableCombo();
    playerTrailParticleSystem->clear();
    playerDestructedModel->hide();
    playerTransform->show();
    playerAnimator->play("Idle");
    isEnabled = true;
    isGameStarted = false;
}

void PlayerController::Revive()
{
    // The ball may come back before the shards' two seconds are over.
    hideShards();
    playerDestructedModel->hide();
    playerTransform->show();
    DisableCombo();
    isEnabled = true;
    GameController::Revive();
}

void PlayerController::MouseDown()
{
    if (mouseDown || !isEnabled)
        return;
    mouseDown = true;
    if (!std::exchange(isGameStarted, true))
        onGameStarted();
    playerAnimator->setBool("Down", true);
    jumpRoutine.stop();
    jumpRoutine = run(drive());
    onPlayerDown(true);
}

void PlayerController::MouseUp()
{
    bounceOffObstacle();
    playerAnimator->setBool("Down", false);
    onPlayerDown(false);
    mouseDown = false;
}

bool PlayerController::CheckPlatformGround(const Platform& platform) const
{
    // The probe has the ball's x and z but the layer's height, so the check works before the ball
    // has come down. One obstacle within the radius is enough, even if a normal segment is touched
    // too.
    Vec3 probe = playerTransform->worldPosition();
    probe.y = platform.object().worldPosition().y;
    return std::ranges::any_of(Collider::overlapSphere(probe, kProbeRadius), [](const Collider* collider) {
        return collider->object().tag == Platform::kObstacleTag;
    });
}

Routine PlayerController::drive()
{
    destructInARow = 0;
    for (;;) {
        // A finger that lifts and presses again in mid-drop starts a new routine while the old
        // fall still runs. Waiting here keeps two falls from overlapping.
        while (isDropping())
            co_await nextPhysicsStep();
        if (!mouseDown || !levelController->NextPlatform())
            co_return;
        if (!isComboReached && CheckPlatformGround(*levelController->NextPlatform()))
            break;
        dropThrough(*levelController->NextPlatform());
    }

    // A ball that has only just run into the obstacle leaves the finger a moment to let go. A finger that
    // lifts once that moment is over is too late.
    float grace = destructInARow > 0 ? projectData->playerSafeTime : 0;
    while (grace > 0) {
        // With 0.05 seconds and steps of 0.02, `grace` goes to 0.03, 0.01 and -0.01, so the finger
        // is looked at three times before the ball dies.
        grace -= scene::stepTime();
        if (!mouseDown)
            co_return;
        co_await nextPhysicsStep();
    }
    die(*levelController->NextPlatform());
}

void PlayerController::dropThrough(Platform& platform)
{
    const int coins = GameConfig::base_coin_number();
    JumpCoinManager::Instance().ShowCoin(coins);
    RedeemAward::localUpdateCoidNumber(0, coins);

    const float from = playerTransform->position.y;
    // One layer's spacing further down, where the ball rests on the layer beneath this one.
    const float to =
        platform.object().worldPosition().y - LevelController::PLATFORM_POSITION_VALUE + playerOffset;
    const auto fall = [this, from, to](float t) { playerTransform->position.y = std::lerp(from, to, t); };
    // The layer breaks at the end of the fall even if the finger has lifted meanwhile. `platform`
    // is held by reference and has to live until then.
    movementTween = tween(projectData->playerFallTime, fall).inPhysicsSteps().then([this, &platform] {
        smash(platform);
    });
}

void PlayerController::smash(Platform& platform)
{
    shortVibration();
    // Comes before the signal below, because UIController reads the score in its handler. Widening
    // to 64 bits keeps the addition itself from overflowing an int.
    GameController::Score(saturated(std::int64_t{GameController::Score()} + 1));
    ++destructInARow;
    levelController->DestructPlatform(platform);
    onPlayerDestructPlatform(platform);
    if (!levelController->NextPlatform())
        return win();
    chargeFireMeter();
    // A release in mid-drop was checked against the layer that has just been broken, so the one
    // now beneath the ball gets its check here.
    if (!mouseDown)
        bounceOffObstacle();
}

void PlayerController::win()
{
    DisableCombo();
    // Switched off before MouseUp, which would otherwise try a bounce.
    isEnabled = false;
    MouseUp();
    GameController::WinGame();
}

// Hides the meter without clearing it. Init and Revive do that, and until then onFrame leaves it
// alone because `isEnabled` is off.
void PlayerController::die(Platform& platform)
{
    platform.ScalePlatform();
    DestructPlayer();
    playBallClip(audioSettings_->gameOver);
    isEnabled = false;
    comboObject->hide();
    MouseUp();
    GameController::GameOver();
}

void PlayerController::bounceOffObstacle() const
{
    Platform* below = levelController->NextPlatform();
    if (!isEnabled || destructInARow < kBreaksBeforeBounce || !below || !CheckPlatformGround(*below))
        return;
    LongVibration();
    below->ScalePlatform();
    PlayBounceSound();
}

void PlayerController::chargeFireMeter()
{
    // With a start of 2, the third break in a row is the first to charge the meter. A burning ball
    // charges no further.
    if (isComboReached || destructInARow <= comboStartColums)
        return;
    if (!std::exchange(isComboEnabled, true)) {
        comboObject->show();
        comboFillbarImage->color = kWhite;
    }
    comboTimer += comboTimePerDestruct;
    if (comboTimer < 1)
        return;
    isComboReached = true;
    setBurning(true);
    comboFillbarImage->color = kBurningMeter;
    // `comboTimer` may have stepped past 1, so the bar is set to exactly full.
    comboFillbarImage->fill = 1;
}

void PlayerController::onFrame()
{
    if (!isEnabled || !isComboEnabled)
        return;
    // An unlit meter keeps its charge while the finger is down, and drains once it lifts; a
    // burning one drains either way. With an active time of 2.5 seconds a full meter lasts that
    // long, and a held finger sees the warning for the last 0.2 * 2.5 = 0.5 seconds.
    if (!mouseDown || isComboReached)
        comboTimer -= clock::frameTime() / comboActiveTime;
    if (mouseDown && isComboReached && comboTimer <= kMeterWarningLevel)
        comboWarningObject->show();
    comboFillbarImage->fill = comboTimer;
    if (comboTimer <= 0)
        DisableCombo();
}

void PlayerController::DisableCombo()
{
    setBurning(false);
    isComboReached = false;
    isComboEnabled = false;
    comboObject->hide();
    comboWarningObject->hide();
    // Without this the next break could charge the meter again at once, as the row would still be
    // long enough.
    destructInARow = 0;
    comboTimer = 0;
}

void PlayerController::setBurning(bool burning) const
{
    (burning ? playerTrailParticleSystem : comboParticleSystem)->stop();
    (burning ? comboParticleSystem : playerTrailParticleSystem)->play();
}

void PlayerController::DestructPlayer()
{
    // The timer of an earlier death would hide the new shards too soon.
    disableTweenCase.kill();
    for (std::size_t i = 0; i < destructRigidbodies.size(); ++i) {
        RigidBody& shard = *destructRigidbodies[i];
        shard.velocity = Vec3(0);
        shard.object().position = desctructPlayerPositions[i];
        shard.show();
    }

    const Vec3 place = playerTransform->worldPosition();
    playerTransform->hide();
    playerDestructedModel->setWorldPosition(place);
    playerDestructedModel->show();
    shatterParticleSystem_->play();
    for (RigidBody* shard : destructRigidbodies)
        shard->addExplosionImpulse(kExplosionForce, {place.x, place.y, 0}, kExplosionRadius);
    disableTweenCase = after(kShardSeconds, [this] { hideShards(); });
}

void PlayerController::hideShards() const
{
    for (const RigidBody* shard : destructRigidbodies)
        shard->hide();
}

void PlayerController::shortVibration()
{
    const AudioSettings& feel = *audioSettings_;
    // At a cooldown of 0.07 seconds, breaks at 0, 0.05 and 0.1 seconds vibrate at the first and
    // the third. The very first passes because `vibrationTime` starts at the lowest double.
    if (feel.isVibrationEnabled && vibrationTime <= clock::now() && vibrate(feel.shortVibrationMillis))
        vibrationTime = clock::now() + vibrationCooldown;
}

void PlayerController::LongVibration() const
{
    vibrate(audioSettings_->longVibrationMillis);
}

void PlayerController::PlayBounceSound()
{
    playBallClip(instance->audioSettings_->layerBounce);
}

// The sound's pitch falls from 2 to 1 as the argument rises from 0 to 1, so 0.25 gives 1.75. Needs
// `instance`, which onCreate sets.
void PlayerController::PlayDestructSound(float pitch)
{
    playBallClip(instance->audioSettings_->layerBreak, 1, std::lerp(PITCH_MAX, PITCH_MIN, pitch));
}

} // namespace tumblor

/*
 * Shows a splash with a sound when the ball's animation reports a hit. OnHit takes the splash from
 * a pool made in onCreate and hangs it on the next layer, so that it moves with the tower; the
 * breaking of a layer sends the splashes back. ParticleDisabler hides its object once the
 * particles have died.
 */
#include "game/ball/player_hit_particle.hpp"

#include "engine/scene/animator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/world/particle_system.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/level_controller.hpp"
#include "game/ball/platform.hpp"
#include "game/ball/player_controller.hpp"

namespace tumblor {
namespace {

using namespace engine;

constexpr int kPoolSize = 5;
constexpr float kHitVolume = 0.5F;
constexpr float kCheckSeconds = 0.1F;

} // namespace

PlayerHitParticle::PlayerHitParticle(Template splash, Vec3 offset)
    : particleOffset(offset), splash_(std::move(splash))
{
}

void PlayerHitParticle::onCreate()
{
    playerController = scene::findComponent<PlayerController>();
    levelController = scene::findComponent<LevelController>();
    playerPosition = part("playerTransform");
    pool_.emplace("HitParticle", splash_, kPoolSize);
    playerPosition->require<Animator>().onEvent.add([this](std::string_view event) {
        if (event == kHitEvent)
            OnHit();
    });
}

void PlayerHitParticle::onEnable()
{
    playerController->onPlayerDestructPlatform.add([this](const Platform&) { ReturnParticlesToPool(); },
                                                   this);
}

void PlayerHitParticle::onDisable()
{
    playerController->onPlayerDestructPlatform.remove(this);
}

void PlayerHitParticle::OnHit()
{
    Object& splash = pool_->take();
    const Platform* below = levelController->NextPlatform();
    // The parent comes first, since the world position has to be worked out within it.
    splash.setParent(below ? &below->object() : nullptr);
    splash.setWorldPosition(playerPosition->worldPosition() + particleOffset);
    splash.require<ParticleSystem>().play();
    playBallClip(GameController::Instance->audioSettings.playerHit, kHitVolume);
}

void PlayerHitParticle::ReturnParticlesToPool() const
{
    pool_->returnAll();
    // A splash still hanging on the broken layer would fly off and be hidden along with it.
    for (const Ref<Object>& splash : pool_->objects())
        if (splash && splash->parent())
            splash->setParent(nullptr);
}

Routine ParticleDisabler::hideWhenOver() const
{
    const auto* particles = object().get<ParticleSystem>();
    while (particles) {
        // The wait precedes the check because OnHit starts the particles only after taking the
        // splash. Without a particle system the loop never runs and nothing is hidden.
        co_await seconds(kCheckSeconds);
        if (!particles->isAlive())
            hide();
    }
}

} // namespace tumblor

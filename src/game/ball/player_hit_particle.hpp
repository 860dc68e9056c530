#pragma once

#include "engine/scene/pool.hpp"

namespace tumblor {

class LevelController;
class PlayerController;

/// The splash and the sound of the idle ball landing.
class PlayerHitParticle : public engine::Component {
public:
    /// The event of the ball's animation that OnHit answers.
    static constexpr std::string_view kHitEvent = "OnHit";

    /// `offset` leads from the ball's centre to where the splash appears.
    PlayerHitParticle(engine::Template splash, engine::Vec3 offset);

    void OnHit();
    void ReturnParticlesToPool() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Ref<PlayerController> playerController;
    engine::Ref<LevelController> levelController;
    engine::Ref<engine::Object> playerPosition;
    engine::Vec3 particleOffset;
    engine::Template splash_;
    std::optional<engine::Pool> pool_;
};

/// Hides its object, which frees it in its pool, once its particles are gone.
class ParticleDisabler : public engine::Component {
protected:
    void onEnable() override { run(hideWhenOver()); }

private:
    engine::Routine hideWhenOver() const;
};

} // namespace tumblor

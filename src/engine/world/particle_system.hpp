#pragma once

#include "engine/ui/sprite.hpp"
#include "engine/world/world_graphic.hpp"

namespace engine {

/// What a particle system sends out. A `…Spread` is the most by which a particle may differ, either way.
struct Emission {
    enum class Form {
        Upright,  ///< faces the camera
        Tumbling, ///< flips over and over, like a scrap of paper
        Lying,    ///< flat on its object, and carried along with it
        Ribbon,   ///< all are joined into one band, which shows the picture's middle row across its width
    };

    std::string picture;
    Form form = Form::Upright;
    int burst = 0;  ///< at once, when it is played
    float rate = 0; ///< a second, from then until it is stopped
    float life = 1;
    float lifeSpread = 0;
    Vec3 placeSpread{0};
    Vec3 velocity{0};
    Vec3 velocitySpread{0};
    float gravity = 0;
    float drag = 0; ///< the share of its speed that it loses in a second
    float angleSpread = 0;
    float spinSpread = 0;               ///< degrees a second
    std::vector<float> sizes{1};        ///< over its life
    std::vector<Color> colors{kWhite};  ///< over its life
    std::vector<Color> palette{kWhite}; ///< each particle is tinted with one of these
};

/// Sends out short-lived pictures. They vanish when its object is hidden. Each operation also reaches the
/// systems below it.
class ParticleSystem : public WorldGraphic {
public:
    explicit ParticleSystem(Emission emission);

    void play();
    /// Lets those that are out live to their end.
    void stop();
    void clear();
    /// Whether it has particles or will send out more.
    bool isAlive() const;

    void paint(const WorldPainter& painter) const override;

protected:
    void onCreate() override { family_ = object().getAll<ParticleSystem>(); }
    void onLateFrame() override;
    void onDisable() override { clear(); }

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float angle;
        float spin;
        float age;
        float life;
        Color tint;
    };

    Vec3 source() const;
    void emit(Vec3 position, float age);
    void emitSteadily(float seconds);
    float sizeOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;
    void paintParticle(const WorldPainter& painter, const Particle& particle) const;
    void paintRibbon(const WorldPainter& painter) const;

    Emission emission_;
    Sprite sprite_;
    std::vector<ParticleSystem*> family_;
    std::vector<Particle> particles_; ///< the oldest first
    std::optional<Vec3> lastSource_;
    float sinceLastEmitted_ = 0;
    bool emitting_ = false;
};

} // namespace engine

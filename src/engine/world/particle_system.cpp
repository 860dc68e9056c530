/*
 * Emits, moves and paints short-lived particles for a family of systems that start, stop and clear
 * together. Starting emits a burst and may switch on steady emission; each late frame then ages
 * and moves the living particles, adds new ones and removes those whose life is over. Painting
 * derives size and colour from the share of life that has passed. Lying particles are kept in the
 * object's space, the others in the world, and a ribbon joins successive particles into a band, so
 * their order in the list matters.
 */
#include "engine/world/particle_system.hpp"

#include "engine/system/clock.hpp"
#include "engine/system/random.hpp"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How many times faster a scrap flips than it turns.
constexpr float kFlipsPerTurn = 2.3F;

float within(float spread)
{
    // Without a spread no random number is drawn.
    return spread == 0 ? 0 : random::between(-spread, spread);
}

/// Evenly within an ellipsoid, so that a burst has no corners.
Vec3 within(Vec3 spread)
{
    if (spread == Vec3(0))
        return spread;
    // Starts outside the unit ball so that the loop runs at least once. Points of the cube are
    // drawn until one falls in the ball, which about half do, and the spread then stretches the
    // ball.
    Vec3 point(1);
    while (glm::dot(point, point) > 1)
        point = {within(1.0F), within(1.0F), within(1.0F)};
    return point * spread;
}

/// The value at `t` along evenly spaced keys.
template <class T, class Mix>
T along(const std::vector<T>& keys, float t, Mix mix)
{
    // With three keys, t = 0.75 gives place 1.5, halfway between the second and third. At t = 1,
    // or with a single key, the last key is returned. The keys must not be empty, nor t negative.
    const float place = t * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return before + 1 < keys.size() ? mix(keys[before], keys[before + 1], place - std::floor(place))
                                    : keys.back();
}

} // namespace

ParticleSystem::ParticleSystem(Emission emission)
    : emission_(std::move(emission)), sprite_(Sprite::find(emission_.picture))
{
}

void ParticleSystem::play()
{
    for (ParticleSystem* system : family_) {
        // Steady emission needs a positive rate, which also keeps emitSteadily() from dividing by
        // zero.
        system->emitting_ = system->emission_.rate > 0;
        const Vec3 place = system->source();
        for (int i = 0; i < system->emission_.burst; ++i)
            system->emit(place, 0);
    }
}

void ParticleSystem::stop()
{
    for (ParticleSystem* system : family_) {
        system->emitting_ = false;
        // Living particles play out. Forgetting the source keeps a later start from strewing
        // particles along the way from the old place.
        system->lastSource_.reset();
    }
}

void ParticleSystem::clear()
{
    // Emission is not switched off here, so a system that is emitting goes on with new particles.
    for (ParticleSystem* system : family_) {
        system->particles_.clear();
        system->lastSource_.reset();
    }
}

bool ParticleSystem::isAlive() const
{
    return std::any_of(family_.begin(), family_.end(), [](const ParticleSystem* system) {
        return system->emitting_ || !system->particles_.empty();
    });
}

Vec3 ParticleSystem::source() const
{
    // Lying particles start at their object's origin and are carried along with it when painted;
    // the others stay behind in the world.
    return emission_.form == Emission::Form::Lying ? Vec3(0) : Vec3(object().drawnWorldMatrix()[3]);
}

void ParticleSystem::emit(Vec3 position, float age)
{
    const Emission& e = emission_;
    particles_.push_back({position + within(e.placeSpread), e.velocity + within(e.velocitySpread),
                          within(e.angleSpread), within(e.spinSpread), age, e.life + within(e.lifeSpread),
                          e.palette[random::integer(0, static_cast<int>(e.palette.size()))]});
}

/// Each starts where the source was at its moment within the frame, so that a fast source leaves no gaps.
void ParticleSystem::emitSteadily(float seconds)
{
    const Vec3 now = source();
    const Vec3 before = lastSource_.value_or(now);
    const float interval = 1 / emission_.rate;
    sinceLastEmitted_ += seconds;
    // At a rate of 10, with 0.07 s left over and a frame of 0.25 s, particles of ages 0.22, 0.12
    // and 0.02 s appear, and 0.02 s is carried over. The oldest is placed 0.88 of the way back to
    // the previous source. Oldest first is also the order that the ribbon needs.
    while (sinceLastEmitted_ >= interval) {
        sinceLastEmitted_ -= interval;
        emit(glm::mix(now, before, sinceLastEmitted_ / seconds), sinceLastEmitted_);
    }
    lastSource_ = now;
}

void ParticleSystem::onLateFrame()
{
    const float seconds = clock::frameTime();
    // Clamped so that strong drag in a long frame stops a particle instead of reversing it.
    const float kept = std::max(0.0F, 1 - emission_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec3(0, emission_.gravity * seconds, 0)) * kept;
        particle.position += particle.velocity * seconds;
    }
    // New particles come after the movement because they already have their age within this frame.
    // Removal comes last, to catch those born past their life too, and leaves the remaining order
    // unchanged.
    if (emitting_)
        emitSteadily(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

float ParticleSystem::sizeOf(const Particle& particle) const
{
    return along(emission_.sizes, particle.age / particle.life,
                 [](float a, float b, float t) { return std::lerp(a, b, t); });
}

Color ParticleSystem::colorOf(const Particle& particle) const
{
    return along(emission_.colors, particle.age / particle.life,
                 [](Color a, Color b, float t) { return mix(a, b, t); }) *
           particle.tint;
}

void ParticleSystem::paint(const WorldPainter& painter) const
{
    if (emission_.form == Emission::Form::Ribbon)
        return paintRibbon(painter);
    for (const Particle& particle : particles_)
        paintParticle(painter, particle);
}

void ParticleSystem::paintParticle(const WorldPainter& painter, const Particle& particle) const
{
    const bool lying = emission_.form == Emission::Form::Lying;
    // Normalised, so that the object's scale moves lying particles apart but does not enlarge
    // them.
    const Vec3 right = lying ? glm::normalize(Vec3(painter.transform[0])) : painter.view.right;
    const Vec3 up = lying ? -glm::normalize(Vec3(painter.transform[2])) : painter.view.up;
    const float angle = glm::radians(particle.angle + particle.spin * particle.age);
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * sizeOf(particle) / 2.0F;
    // Shrinks the upward half-extent through zero to negative and back, so that a scrap seems to
    // turn over.
    const float flip = emission_.form == Emission::Form::Tumbling ? std::cos(angle * kFlipsPerTurn) : 1;

    painter.paint(sprite_.picture(),
                  lying ? transformPoint(painter.transform, particle.position) : particle.position,
                  right * turn.x + up * turn.y, (up * turn.x - right * turn.y) * flip, colorOf(particle));
}

/// The band is as wide to the left and right as its particles, which suits a source that moves up and down.
void ParticleSystem::paintRibbon(const WorldPainter& painter) const
{
    // Here u is 0 at the left rim and 1 at the right, and each rim samples the middle height of
    // the picture.
    const auto rim = [&](const Particle& particle, float u) {
        const Vec3 place = particle.position + painter.view.right * sizeOf(particle) * (u - 0.5F);
        return Corner{painter.view.toScreen(place), {u, 0.5F}, colorOf(particle)};
    };
    // Successive quads share a rim, so the band has no gaps. Fewer than two particles paint
    // nothing.
    for (std::size_t i = 1; i < particles_.size(); ++i) {
        const Particle& older = particles_[i - 1];
        const Particle& newer = particles_[i];
        painter.screen.paint(sprite_.picture(), {rim(older, 0), rim(older, 1), rim(newer, 1), rim(newer, 0)});
    }
}

} // namespace engine

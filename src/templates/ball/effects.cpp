/*
 * Builds the ball game's particle effects as nodes that each carry a `ParticleSystem` set up by an
 * `Emission`. The trail and the fire give a `rate` and keep emitting, while the splash, shatter
 * and confetti give a `burst`. An effect of several layers is one root node holding the others, so
 * a caller places and handles a single node. Each call builds new nodes, and the functions share
 * nothing but the colours and helpers at the top.
 */
#include "templates/ball/effects.hpp"

#include "engine/world/particle_system.hpp"
#include "game/ball/player_hit_particle.hpp"
#include "templates/ball/measures.hpp"

namespace tumblor::templates::effects {
namespace {

using namespace engine;
using Form = Emission::Form;

// White with no opacity rather than another colour, so that going from `kWhite` to this changes
// only the opacity.
constexpr Color kFaded = kWhite.withAlpha(0);
/// The trail mostly lies over the pillar, where a white one would be lost.
constexpr Color kSky = Color::rgb(0x6CCBFF);
// The fire runs from hot to cool: near white and yellow in the core, then orange and scarlet in
// the flames around it.
constexpr Color kYellow = Color::rgb(0xFFE14A);
constexpr Color kOrange = Color::rgb(0xFF8A1E);
constexpr Color kScarlet = Color::rgb(0xFF3D2E);

// Callers fill the `Emission` with designated initialisers, which C++ requires in the order the
// members are declared; a member left out keeps its default.
Node particles(std::string_view name, const Emission& emission)
{
    return Node(name).with<ParticleSystem>(emission);
}

// `side` is -1 for the left cannon and 1 for the right. It sets the place and, negated, the
// sideways speed, so both fire inwards: the right one stands at x = 2.6 and shoots at x = -5.
Node confettiCannon(float side)
{
    // The repeated 0.3 in `sizes` holds the scraps at full size until the last step, where they
    // shrink to 0 instead of vanishing abruptly.
    return particles("cannon", {.picture = "Image/fx_scrap",
                                .form = Form::Tumbling,
                                .burst = 45,
                                .life = 2.4F,
                                .lifeSpread = 0.5F,
                                .velocity = {-side * 5, 17, 0},
                                .velocitySpread = {6, 9, 3},
                                .gravity = 6,
                                .drag = 2,
                                .angleSpread = 180,
                                .spinSpread = 360,
                                .sizes = {0.3F, 0.3F, 0.3F, 0.3F, 0.3F, 0},
                                .palette = {theme::kGreen, theme::kBlue, theme::kGold, theme::kRed,
                                            theme::kPink, kWhite}})
        .at(side * 2.6F, 0, 1);
}

} // namespace

Node trail()
{
    // The ribbon starts at 1.9 radii, just under the ball's diameter, and tapers to 0.1, so it
    // seems to come out from behind the ball. It follows `kBallRadius` when that changes.
    return particles("playerTrailParticleSystem", {.picture = "Image/fx_puff",
                                                   .form = Form::Ribbon,
                                                   .rate = 90,
                                                   .life = 0.24F,
                                                   .sizes = {kBallRadius * 1.9F, 0.1F},
                                                   .colors = {kSky.withAlpha(0.85F), kSky.withAlpha(0)}});
}

Node fire()
{
    // The outer layer. Its last colour is still 0.7 opaque, so it is the shrinking to 0.1 that
    // ends a flame softly.
    const Node flames =
        particles("comboParticleSystem", {.picture = "Image/fx_flame",
                                          .rate = 70,
                                          .life = 0.24F,
                                          .lifeSpread = 0.05F,
                                          .placeSpread = {0.16F, 0.08F, 0},
                                          .velocity = {0, 1.8F, 0},
                                          .velocitySpread = {1.1F, 0.6F, 0},
                                          .angleSpread = 14,
                                          .sizes = {1.45F, 1.15F, 0.75F, 0.1F},
                                          .colors = {kOrange, kScarlet, kScarlet.withAlpha(0.7F)}});
    // The same upward speed as the flames but a shorter life, 0.15 against 0.24, a smaller size
    // and a narrower spread keep this bright layer inside and low in the fire.
    const Node core = particles("core", {.picture = "Image/fx_flame",
                                         .rate = 70,
                                         .life = 0.15F,
                                         .lifeSpread = 0.03F,
                                         .placeSpread = {0.07F, 0.04F, 0},
                                         .velocity = {0, 1.8F, 0},
                                         .velocitySpread = {0.6F, 0.4F, 0},
                                         .angleSpread = 10,
                                         .sizes = {1.2F, 0.7F, 0.1F},
                                         .colors = {Color::rgb(0xFFF6B8), kYellow, theme::kGold}});
    // No base velocity is given, only a spread, so the sparks have no set direction of their own
    // and scatter more widely than the flames.
    const Node sparks = particles("sparks", {.picture = "Image/fx_dot",
                                             .rate = 40,
                                             .life = 0.4F,
                                             .placeSpread = {0.3F, 0.2F, 0},
                                             .velocitySpread = {4, 2, 0},
                                             .sizes = {0.17F, 0.12F, 0},
                                             .colors = {kWhite, kYellow, kOrange}});
    // The offset is put on the root, so it lifts the core and the sparks along with the flames.
    return flames.holding({core, sparks}).at(0, 0.12F);
}

Node splash()
{
    // A single particle that lies flat. Its size grows by 0.5, then 0.2, then 0.1, so the ring
    // bursts open and slows down while it fades.
    const Node ripple = particles("HitParticle", {.picture = "Image/fx_ripple",
                                                  .form = Form::Lying,
                                                  .burst = 1,
                                                  .life = 0.36F,
                                                  .sizes = {0.4F, 0.9F, 1.1F, 1.2F},
                                                  .colors = {kWhite, kFaded}});
    // At a speed of 2.6 against a gravity of 11, a typical drop peaks after about 0.24 and is gone
    // at 0.4, while still falling but before it is back at its starting height.
    const Node drops = particles("drops", {.picture = "Image/fx_dot",
                                           .burst = 9,
                                           .life = 0.4F,
                                           .lifeSpread = 0.08F,
                                           .velocity = {0, 2.6F, 0},
                                           .velocitySpread = {2.8F, 1, 1.2F},
                                           .gravity = 11,
                                           .sizes = {0.16F, 0.13F, 0}});
    // `ParticleDisabler` sits on the root, the ripple, and not on the drops; no other effect here
    // has one.
    return ripple.holding({drops}).with<ParticleDisabler>();
}

Node shatter()
{
    // The same picture as the splash's ripple but without `Form::Lying`, and it grows twice as
    // large, to 2.4 against 1.2.
    const Node shock = particles("shatter", {.picture = "Image/fx_ripple",
                                             .burst = 1,
                                             .life = 0.28F,
                                             .sizes = {0.6F, 1.7F, 2.2F, 2.4F},
                                             .colors = {kWhite, kFaded}});
    // The chips live 0.7, give or take 0.2, so they are still flying after the ring, which lasts
    // 0.28, has gone.
    const Node chips = particles("chips", {.picture = "Image/fx_dot",
                                           .burst = 26,
                                           .life = 0.7F,
                                           .lifeSpread = 0.2F,
                                           .velocity = {0, 4, 0},
                                           .velocitySpread = {6, 4.5F, 2},
                                           .gravity = 12,
                                           .drag = 1,
                                           .sizes = {0.24F, 0.18F, 0},
                                           .palette = {kWhite, theme::kRed, theme::kGold}});
    return shock.holding({chips});
}

Node confetti()
{
    // Glitter gets drag but no gravity of its own, so it bursts out and slows, while the scraps of
    // the cannons come down.
    const Node glitter = particles("winParticle", {.picture = "Image/sparkle",
                                                   .burst = 16,
                                                   .life = 0.9F,
                                                   .lifeSpread = 0.3F,
                                                   .velocity = {0, 5, 0},
                                                   .velocitySpread = {8, 6, 2},
                                                   .drag = 3,
                                                   .spinSpread = 120,
                                                   .sizes = {0.2F, 0.6F, 0.45F, 0},
                                                   .palette = {kWhite, theme::kCoin}});
    // The two mirrored cannons add 45 scraps each to the 16 sparkles, 106 particles in one go.
    return glitter.holding({confettiCannon(-1), confettiCannon(1)});
}

} // namespace tumblor::templates::effects

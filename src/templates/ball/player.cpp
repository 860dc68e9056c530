#include "templates/ball/player.hpp"

#include "engine/scene/animator.hpp"
#include "engine/world/billboard.hpp"
#include "engine/world/mesh_builder.hpp"
#include "engine/world/mesh_renderer.hpp"
#include "engine/world/rigid_body.hpp"
#include "game/ball/model_skin_controller.hpp"
#include "game/ball/player_controller.hpp"
#include "game/ball/player_hit_particle.hpp"
#include "templates/ball/effects.hpp"
#include "templates/ball/measures.hpp"

#include <glm/gtc/quaternion.hpp>

namespace tumblor::templates {
namespace {

using namespace engine;

constexpr const char* kSkins[] = {"default", "wangqiu",     "lanqiu",  "xiao",   "zuqiu",
                                  "daodan",  "jinglingqiu", "gaoerfu", "bishou", "guilian"};
/// The pictures leave a margin around the ball.
constexpr float kSkinSide = 2 * kBallRadius * 220 / 192;

constexpr float kHopSeconds = 0.66F;
constexpr float kHopHeight = 1.25F;
constexpr float kSquashSeconds = 0.07F;

constexpr int kShards = 14;
constexpr Color kShardColor = Color::rgb(0xFF6B57);

/// A ball looks the same from every side, so each skin is the very picture that the shop shows.
Node skins()
{
    const Node models("_rootTf");
    for (const std::string skin : kSkins)
        models.holding({Node(skin)
                            .size(kSkinSide, kSkinSide)
                            .with<Billboard>(Sprite::find("Image/ball_" + skin))
                            .hidden()});
    return models;
}

/// A track that has one value on the floor and another at the top of the hop.
Track hopping(const char* path, Channel channel, float low, float high)
{
    constexpr float kTop = (kSquashSeconds + kHopSeconds) / 2;
    return {path,
            channel,
            {{kSquashSeconds, low}, {kTop, high, Ease::OutQuad}, {kHopSeconds, low, Ease::InQuad}}};
}

/// Flat as it lands, long as it leaves and as it falls, round in between.
Track squashing(Channel channel, float flat, float stretched)
{
    return {"bouncer",
            channel,
            {{0, 1},
             {kSquashSeconds / 2, flat, Ease::OutQuad},
             {0.13F, stretched},
             {0.36F, 1},
             {kHopSeconds, stretched, Ease::InQuad}}};
}

Clip idle()
{
    return {"Idle",
            {
                hopping("bouncer", Channel::Y, -kFloorBelowBall, kHopHeight - kFloorBelowBall),
                hopping("shadow", Channel::Scale, 1, 0.6F),
                hopping("shadow", Channel::Alpha, 1, 0.45F),
                squashing(Channel::ScaleX, 1.35F, 0.9F),
                squashing(Channel::ScaleY, 0.62F, 1.13F),
            },
            true,
            {{kHopSeconds, std::string(PlayerHitParticle::kHitEvent)}}};
}

Clip down()
{
    return {"Down",
            {
                {"bouncer", Channel::Y, {{0, -kFloorBelowBall}}},
                {"shadow", Channel::Alpha, {{0, 0}}},
                {"bouncer", Channel::ScaleX, {{0, 0.92F}, {0.06F, 1}, {0.12F, 0.92F}}},
                {"bouncer", Channel::ScaleY, {{0, 1.12F}, {0.06F, 1.02F}, {0.12F, 1.12F}}},
            },
            true};
}

Node ball()
{
    const Node shadow = Node("shadow")
                            .size(0.85F, 0.85F)
                            .at(0, -kFloorBelowBall)
                            .with<Billboard>(Sprite::find("Image/fx_puff"), theme::kNight.withAlpha(0.32F),
                                             Billboard::Stance::Lying);
    // The bouncer's origin is the ball's lowest point, so that a squashed ball stays on the floor.
    const Node bouncer(
        "bouncer", {Node("body", {effects::trail(), effects::fire(), skins()}).at(0, kBallRadius * 0.9F)});
    return Node("playerTransform", {shadow, bouncer})
        .at(0, 0, kBallDistance)
        .smoothed()
        .with<Animator>(std::vector{idle(), down()},
                        std::vector<Animator::Transition>{{"Idle", "Down", "Down", true},
                                                          {"Down", "Idle", "Down", false}});
}

std::shared_ptr<const Mesh> shardMesh()
{
    const Vec3 tip(0, -0.14F, 0);
    const Vec3 a(0, 0.07F, 0.19F);
    const Vec3 b(0.17F, 0.07F, -0.08F);
    const Vec3 c(-0.13F, 0.07F, -0.11F);
    return MeshBuilder().face({a, b, c}).face({tip, b, a}).face({tip, c, b}).face({tip, a, c}).build();
}

/// The shards lie on a spiral over the ball, and differ in weight so that one blast scatters them.
Node shatteredBall()
{
    constexpr float kGoldenAngle = 137.5F;
    const Node model("playerDestructedModel", {effects::shatter()});
    const auto mesh = shardMesh();
    for (int i = 0; i < kShards; ++i) {
        const float share = static_cast<float>(i) / kShards;
        const Vec3 turn(share * 110, static_cast<float>(i) * kGoldenAngle, 0);
        const Vec3 place = fromAngles(turn) * Vec3(0, kBallRadius * 1.3F, 0);
        model.holding({Node("shard")
                           .at(place.x, place.y + 0.1F, place.z)
                           .turned(turn)
                           .smoothed()
                           .with<MeshRenderer>(mesh, MaterialOverrides{i % 3 == 0 ? kWhite : kShardColor})
                           .with<RigidBody>(1 + static_cast<float>(i % 5) / 2)});
    }
    return model.hidden();
}

} // namespace

Node player()
{
    return Node("Player", {ball(), shatteredBall()})
        .with<PlayerController>()
        .with<ModelSkinController>()
        .with<PlayerHitParticle>(effects::splash, Vec3(0, -kFloorBelowBall, 0));
}

} // namespace tumblor::templates

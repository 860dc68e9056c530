#include "templates/ball/tower.hpp"

#include "engine/world/mesh_builder.hpp"
#include "engine/world/mesh_renderer.hpp"
#include "game/ball/level_controller.hpp"
#include "templates/ball/measures.hpp"

namespace tumblor::templates {
namespace {

using namespace engine;

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kOut{1, 0};
/// Pale, yet dark enough for a white ball to show against it.
constexpr Color kPillarColor = Color::rgb(0xE6E0FA);
constexpr int kPillarSides = 20;

constexpr float kGoalTop = kLayerTop - LevelController::PLATFORM_POSITION_VALUE;
constexpr int kGoalSquares = 20;
constexpr int kGoalSides = 2 * kGoalSquares;

/// Two units high, so that a scale of h makes it reach h up and down.
Node pillar()
{
    MeshBuilder shape;
    shape.lathe(
        {{{0, 1}, kUp}, {{kPillarRadius, 1}, kUp}, {{kPillarRadius, 1}, kOut}, {{kPillarRadius, -1}, kOut}},
        kPillarSides);
    return Node("pillarTransform").with<MeshRenderer>(shape.build(), MaterialOverrides{kPillarColor});
}

void addChequeredRing(MeshBuilder& shape, float inner, float outer, int firstSquare)
{
    constexpr float kDegrees = 360.0F / kGoalSquares;
    for (int square = 0; square < kGoalSquares; ++square) {
        const Color color = (square + firstSquare) % 2 == 0 ? kWhite : theme::kPurple;
        const float from = static_cast<float>(square) * kDegrees;
        shape.lathe({{{inner, kGoalTop}, kUp, color}, {{outer, kGoalTop}, kUp, color}},
                    kGoalSides / kGoalSquares, from, from + kDegrees);
    }
}

/// A golden dish with a chequered band, on a podium that reaches below the screen.
Node goal()
{
    MeshBuilder shape;
    shape.lathe(
        {{{kPillarRadius + 0.01F, kGoalTop}, kUp, theme::kGold}, {{1.75F, kGoalTop}, kUp, theme::kCoin}},
        kGoalSides);
    addChequeredRing(shape, 1.75F, 2.15F, 0);
    addChequeredRing(shape, 2.15F, 2.55F, 1);
    const Color podium = Color::rgb(0xF1EBFF);
    shape.lathe(
        {
            {{2.55F, kGoalTop}, kUp, theme::kCoin},
            {{2.7F, kGoalTop}, kUp, theme::kCoin},
            {{2.8F, kGoalTop - 0.1F}, kOut, theme::kGold},
            {{2.8F, kGoalTop - 0.5F}, kOut, theme::kGold},
            {{2.45F, kGoalTop - 0.5F}, kOut, theme::kPurple},
            {{2.45F, kGoalTop - 1.6F}, kOut, podium},
            {{2.45F, kGoalTop - 8}, kOut, podium},
        },
        kGoalSides);
    return Node("goal").with<MeshRenderer>(shape.build());
}

} // namespace

Node tower()
{
    // The layers come first: they hide most of what follows, which then costs next to nothing to draw.
    return Node("Tower", {Node("platformsContainer").smoothed(), pillar(), goal()}).with<LevelController>();
}

} // namespace tumblor::templates

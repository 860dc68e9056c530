/*
 * Builds the coin and diamond balances at the top of the screen and the item that flies to them.
 * balance makes both counters from one layout, mirrored by its side argument, and gives each a
 * hidden arrival rig that can flash over its picture. The display also holds empty full-size
 * layers for other nodes, before and after the balances. flyInItem is handed to ResCtr by
 * mainController as a builder.
 */
#include "engine/scene/clip.hpp"
#include "engine/ui/streak.hpp"
#include "game/shell/fly_in/combo.hpp"
#include "game/shell/fly_in/dia_item.hpp"
#include "game/shell/head_contrl.hpp"
#include "templates/shell/shell.hpp"

#include <glm/trigonometric.hpp>

namespace tumblor::templates {
namespace {

using namespace engine;

constexpr float kCounterX = 340;
constexpr float kItemSide = 88;

/// The rig that plays on a counter's picture when a reward arrives: a flash, and a ring of sparkles.
Node arrival(std::string_view name, Color color)
{
    constexpr int kSparkles = 8;
    constexpr float kSeconds = 0.6F;
    const Node rig(name, {icon("flash", "glow", 260, color.withAlpha(0.6F))});
    // The empty path is the rig itself. It appears at 0, fades from 0.3 and is switched off at
    // 0.6, so a finished clip leaves nothing on the counter.
    Clip clip{"animation",
              {
                  {"", Channel::Alpha, {{kSeconds / 2, 1}, {kSeconds, 0}}},
                  {"", Channel::Shown, {{0, 1}, {kSeconds, 0, Ease::Step}}},
                  {"flash", Channel::Scale, {{0, 0.3F}, {kSeconds / 2, 1, Ease::OutQuad}}},
              }};
    for (int i = 0; i < kSparkles; ++i) {
        const bool large = i % 2 == 0;
        const std::string bone = "sparkle" + std::to_string(i);
        // Spreads the sparkles 45 degrees apart, turned by 20 so that none flies straight sideways
        // or up. The first leaves at 20 degrees and the second at 65; cos and sin need radians.
        const float angle = glm::radians(360.0F * static_cast<float>(i) / kSparkles + 20);
        // Large and small sparkles alternate and fly 105 or 80 far. The first, a large one, ends
        // near (99, 36), the second near (34, 73).
        const Vec2 end = Vec2(std::cos(angle), std::sin(angle)) * (large ? 105.0F : 80.0F);
        rig.holding({icon(bone, "sparkle", large ? 56 : 36, large ? kWhite : color)});
        // The track finds its sparkle by name, so the same string has to be used for both. The
        // tracks are added before the clip goes to the player.
        clip.tracks.push_back({bone, Channel::X, {{0, 0}, {kSeconds, end.x, Ease::OutQuad}}});
        clip.tracks.push_back({bone, Channel::Y, {{0, 0}, {kSeconds, end.y, Ease::OutQuad}}});
        clip.tracks.push_back({bone, Channel::Angle, {{0, 0}, {kSeconds, 120}}});
    }
    return rig.with<ClipPlayer>(clip).hidden();
}

/// `side` is -1 for the left of the screen and 1 for the right; the tip shows towards the middle.
Node balance(const std::string& name, std::string_view picture, std::string_view numberName, Color color,
             float side)
{
    const theme::Type tipType = theme::kAction.sized(50);
    // With a side of -1 the counter stands at -328, with 1 at 352. Its tip then lies around -83 or
    // 87 and is 146 wide, so the two end at -10 and 14 and do not meet. The arrival rig's name is
    // the counter's with "Bao" added.
    return counter(name, picture, numberName)
        .holding({
            arrival(name + "Bao", color).anchor(edge::kLeft).at(24, 0),
            label("tips", "", side < 0 ? tipType.left() : tipType.right(), 146)
                .at(side < 0 ? 245 : -265, 0)
                .hidden(),
        })
        .anchor(edge::kTop)
        .at(side * kCounterX + 12, -theme::kHeadHeight / 2 - 5);
}

} // namespace

Node headUpDisplay()
{
    return Node("headNode",
                {
                    Node("panelNode").fill(),
                    balance("CreditNode", "head_coin", "coinNum", theme::kCoin, -1),
                    balance("DiamonNode", "head_diamond", "diamondNum", theme::kPink, 1),
                    Node("animationBase").fill(),
                    Node("panelNodeStoreLayer").fill(),
                })
        .fill()
        .with<HeadContrl>();
}

Node flyInItem()
{
    // Coin and diamond lie over each other at the same size, so one item can serve for either
    // currency. The streak gets half the item's side, 44.
    return Node("DiaItem",
                {
                    Node("Trail").with<Streak>(kItemSide / 2, 0.18F),
                    icon("bigNode", "head_coin", kItemSide),
                    icon("ppCoin", "head_diamond", kItemSide),
                })
        .with<BezierMove>()
        .with<Combo>()
        .with<DiaItem>();
}

} // namespace tumblor::templates

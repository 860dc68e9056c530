/*
 * Animates one reward item in two stages: Jump hops it to a random spot, then diaPut sends it
 * along a curve to the counter's icon through Combo. On landing it is destroyed with a sound, and
 * the item flagged as last also shows the tip and credits the amount. initData has to run before
 * diaOut, since it chooses the look and the target that the flight reads.
 */
#include "game/shell/fly_in/dia_item.hpp"

#include "engine/system/clock.hpp"
#include "engine/system/random.hpp"
#include "engine/ui/streak.hpp"
#include "foundation/global.hpp"
#include "game/shell/fly_in/combo.hpp"
#include "game/shell/fly_in/in_flight.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/sound_contrl.hpp"
#include "platform/andrio.hpp"

#include <glm/matrix.hpp>

#include <algorithm>

namespace tumblor {
namespace {

using namespace engine;

constexpr int kHopReach = 200;
constexpr int kLowestHop = 100;
constexpr int kHighestHop = 200;
constexpr float kLongestHopSeconds = 0.3F;
/// Longer than any other, so that the item that credits the amount lands last.
constexpr float kLastHopSeconds = 1;

constexpr Color kCoinTrail = Color::rgb(0xFFE164);
constexpr Color kDiamondTrail = Color::rgb(0xFF59CC);
constexpr Streak::Fade kCoinFade{{0.5F, 1}, {0.5F, 0.5F}};
constexpr Streak::Fade kDiamondFade{{0, 0}, {1, 0.5F}};

} // namespace

void DiaItem::onCreate()
{
    bigNode = part("bigNode");
    ppCoin = part("ppCoin");
    montionNode = part("Trail");
}

void DiaItem::initData(Vec3 position, int typeValue, int /*color*/)
{
    type = typeValue;
    const bool coin = type == kCoin;
    bigNode->setActive(coin);
    ppCoin->setActive(!coin);

    const Ref<HeadContrl> head = Global::HeadCtr;
    targetNode = (coin ? head->CreditNode : head->DiamonNode)->part("icon");

    auto& trail = montionNode->require<Streak>();
    trail.color = coin ? kCoinTrail : kDiamondTrail;
    trail.fade = coin ? kCoinFade : kDiamondFade;
    object().position = position;
}

void DiaItem::diaOut(bool isLast, double Dia, const std::string& from, const Callback& callback)
{
    const float quickHop = random::between(0, kLongestHopSeconds);
    // Measured from the parent's origin, not from where the item starts: up to 200 to either side
    // and 100 to 200 along y.
    const Vec3 spot{random::integer(-kHopReach, kHopReach + 1), random::integer(kLowestHop, kHighestHop + 1),
                    0};
    // The lambda copies from and callback, because the references may be gone when the hop ends.
    run(Jump(isLast ? kLastHopSeconds : quickHop, object().position, spot,
             [=, this] { diaPut(isLast, Dia, from, callback); }));
}

Routine DiaItem::Jump(float jumpTime, Vec3 fromPos, Vec3 toPos, Callback callback)
{
    float elapsed = 0;
    float flown = 0; // a frame ahead of `elapsed`
    // A hop of 0 s skips the loop, so nothing is divided by a zero jumpTime.
    while (elapsed < jumpTime) {
        flown += clock::frameTime();
        // A parabola that is 0 at the start and at jumpTime and peaks halfway at a quarter of it:
        // 0.25 for a hop of 1 s. In the last frame flown can pass jumpTime, so the share below is
        // capped at 1.
        const float height = flown - flown * flown / jumpTime;
        object().position =
            fromPos + (toPos - fromPos) * std::min(1.0F, flown / jumpTime) + Vec3(0, height, 0);
        co_await nextFrame();
        elapsed += clock::frameTime();
    }
    if (callback)
        callback();
}

void DiaItem::diaPut(bool isLast, double Dia, const std::string& /*from*/, const Callback& /*callback*/)
{
    // Combo flies in the parent's space, so the icon's world position has to be converted into it.
    const Mat4 toLayer = glm::inverse(Ref(object().parent())->worldMatrix());
    const Vec3 start = object().position;
    const Vec3 target = transformPoint(toLayer, targetNode->worldPosition());
    // On the far side from the counter: the item swings back before it shoots up.
    const Vec3 control(Vec2(start - target) / 2.0F, 0);
    // From (0, 150) to a target at (200, 750), the control point is (-100, -300).
    object().require<Combo>().StartAnimation(BezierMove::kSeconds, start, control, target,
                                             [=, this] { land(isLast, Dia); });
}

void DiaItem::land(bool isLast, double Dia) const
{
    object().destroy();
    SoundContrl::playEffect("diamond");
    if (!isLast)
        return;
    const Ref<HeadContrl> head = Global::HeadCtr;
    if (type == kCoin)
        head->setCoinTips(Dia, true);
    else
        head->setDiamomdTips(Dia);
    // The tips only display the amount; this call credits it.
    InFlight::land(type, Dia);
    Andrio::onStop();
}

} // namespace tumblor

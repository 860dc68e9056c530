/*
 * Pulls an object towards curve points computed beforehand, frame by frame. Init stores the
 * target, the duration and the points; Move starts the coroutine, which picks a point by the
 * elapsed time and has approach close part of the gap. Init has to come first: without points the
 * coroutine logs an error and ends without calling back.
 */
#include "game/shell/fly_in/bezier_move.hpp"

#include "engine/system/clock.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/fly_in/bezier_utils.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tumblor {
namespace {

using namespace engine;

/// Blends the directions of two vectors along an arc, and their lengths evenly.
Vec3 slerp(Vec3 from, Vec3 to, float t)
{
    constexpr float kTiny = 1e-3F;
    const Vec3 straight = from + (to - from) * t;
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector of almost no length has no usable direction, and dividing by its length would blow
    // up.
    if (fromLength < kTiny || toLength < kTiny)
        return straight;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to) / (fromLength * toLength), -1.0F, 1.0F));
    // For parallel or opposite vectors the sine is near zero, and the division below would blow
    // up.
    if (std::sin(angle) < kTiny)
        return straight;
    const Vec3 direction =
        std::sin((1 - t) * angle) * from / fromLength + std::sin(t * angle) * to / toLength;
    return direction / std::sin(angle) * std::lerp(fromLength, toLength, t);
}

} // namespace

void BezierMove::Init(Vec3 startPos, Vec3 controlPos, Vec3 endPos, Object& moveTarget, float moveSpeed,
                      int /*segmentNum*/, bool isLocalPos)
{
    _moveTargte = moveTarget;
    _speed = moveSpeed;
    _allposArry = BezierUtils::GetBeizerList(startPos, controlPos, endPos, _segmentNum);
    _isMoveComplete = false;
    _isLocalPos = isLocalPos;
}

void BezierMove::Move(Callback callback)
{
    _index = 0;
    // Two running coroutines would share _index and both pull at the object.
    animationRoutine.stop();
    animationRoutine = run(fly(std::move(callback)));
}

Routine BezierMove::fly(Callback callback)
{
    if (_allposArry.empty()) {
        UtilsLog::logError("没有初始化贝赛尔曲线的所有的路径点");
        co_return;
    }
    const auto points = static_cast<float>(_allposArry.size());
    float elapsed = 0;
    while (elapsed < _speed) {
        // With 100 points over 1.1 s, 0.55 s gives index 50. Close to the end, rounding can give
        // 100, one past the last point, hence the check below.
        _index = roundToInt(elapsed * points / _speed);
        if (_index < std::ssize(_allposArry))
            approach(_allposArry[_index], std::min(1.0F, clock::frameTime() * elapsed * points));
        co_await nextFrame();
        elapsed += clock::frameTime();
    }
    // Nothing here snaps the object to the end point; a caller that needs the exact spot sets it
    // in the callback.
    _isMoveComplete = true;
    if (callback)
        callback();
}

void BezierMove::approach(Vec3 point, float fraction) const
{
    if (_isLocalPos)
        _moveTargte->position = slerp(_moveTargte->position, point, fraction);
    else
        _moveTargte->setWorldPosition(slerp(_moveTargte->worldPosition(), point, fraction));
}

} // namespace tumblor

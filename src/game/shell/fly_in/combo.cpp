/*
 * Hands its own object to the BezierMove beside it and starts the flight. With a callback set,
 * landing runs it and then puts the object exactly on EndPos, which the last frame may have
 * missed.
 */
#include "game/shell/fly_in/combo.hpp"

namespace tumblor {

using engine::Vec3;

void Combo::StartAnimation(float time, Vec3 StartPos, Vec3 ControlPos, Vec3 EndPos,
                           BezierMove::Callback callbackValue)
{
    callback = std::move(callbackValue);
    Speed = time;
    _bezierMove->Init(StartPos, ControlPos, EndPos, object(), Speed, _segmentNum, true);
    startFlag = true;
    _bezierMove->Move([this, EndPos] {
        if (!callback)
            return;
        callback();
        startFlag = false;
        object().position = EndPos;
    });
}

} // namespace tumblor

#pragma once

#include "game/shell/fly_in/bezier_move.hpp"

namespace tumblor {

/// Flies its own object along a curve within its parent, through the BezierMove beside it.
class Combo : public engine::Component {
public:
    void StartAnimation(float time, engine::Vec3 StartPos, engine::Vec3 ControlPos, engine::Vec3 EndPos,
                        BezierMove::Callback callbackValue);

    int _segmentNum = BezierMove::kSegments;
    float Speed = BezierMove::kSeconds; ///< the flight's length in seconds
    bool startFlag = false;             ///< a flight is under way

    // For the owner's use: the flight reads neither.
    std::vector<engine::Vec3> posArry;
    engine::Ref<engine::Object> Targte;

protected:
    void onCreate() override { _bezierMove = object().require<BezierMove>(); }

private:
    engine::Ref<BezierMove> _bezierMove;
    BezierMove::Callback callback;
};

} // namespace tumblor

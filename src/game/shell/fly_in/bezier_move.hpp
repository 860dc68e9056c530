#pragma once

#include "engine/scene/component.hpp"

#include <functional>
#include <vector>

namespace tumblor {

/// Has an object chase a point that runs along a curve, loosely at first and then ever more closely.
class BezierMove : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr int kSegments = 100;
    static constexpr float kSeconds = 1.1F;

    /// `moveSpeed` is the flight's length in seconds. The curve gets `_segmentNum` points, whatever is asked
    /// for.
    void Init(engine::Vec3 startPos, engine::Vec3 controlPos, engine::Vec3 endPos, engine::Object& moveTarget,
              float moveSpeed, int segmentNum, bool isLocalPos);

    /// Starts the flight, in place of one that is under way.
    void Move(Callback callback);

    int _segmentNum = kSegments;

private:
    engine::Routine fly(Callback callback);
    void approach(engine::Vec3 point, float fraction) const;

    std::vector<engine::Vec3> _allposArry;
    float _speed = kSeconds;
    int _index = 0;
    engine::Ref<engine::Object> _moveTargte;
    bool _isLocalPos = true;
    bool _isMoveComplete = false;
    engine::RoutineHandle animationRoutine;
};

} // namespace tumblor

#pragma once

#include "engine/scene/component.hpp"

namespace tumblor {

/// Lets the camera sink after the ball, and stops it above the goal.
class CameraFollow : public engine::Component {
public:
    /// Jumps to the ball.
    void Init();

    float offsetY = 2;
    float speed = 5;
    float minYPosition = 5;

protected:
    void onCreate() override;
    void onPhysicsStep() override;

private:
    engine::Ref<engine::Object> target;
};

} // namespace tumblor

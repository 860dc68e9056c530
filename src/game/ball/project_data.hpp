#pragma once

namespace tumblor {

/// The tuning of the ball game. Times are in seconds.
struct ProjectData {
    bool isOrthographicCamera = false;
    int comboStartColums = 2;    ///< breaks in a row before the fire meter starts to fill
    int comboRequireColums = 20; ///< breaks that fill it
    float comboActiveTime = 2.5F;
    float minScaleValue = 0.95F; ///< the narrowest layer
    float maxScaleValue = 1.3F;
    float scaleStep = 0.03F;
    float platformsRotationSpeed = 60; ///< degrees a second
    float playerFallTime = 0.05F;
    float playerSafeTime = 0.05F; ///< for letting go above an obstacle
    int minReviveScore = 10;
};

} // namespace tumblor

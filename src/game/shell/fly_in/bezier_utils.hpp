#pragma once

#include "engine/scene/math.hpp"

#include <vector>

/// Points on a curve with one control point.
namespace tumblor::BezierUtils {

/// Despite its name, the curve is a quadratic one.
inline engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2)
{
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

/// So many points at even steps: the start is not among them, and the last one is the end.
inline std::vector<engine::Vec3> GetBeizerList(engine::Vec3 startPoint, engine::Vec3 controlPoint,
                                               engine::Vec3 endPoint, int segmentNum)
{
    std::vector<engine::Vec3> points;
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
}

} // namespace tumblor::BezierUtils

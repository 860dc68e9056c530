#pragma once

#include "engine/scene/component.hpp"
#include "engine/world/material.hpp"

#include <cstdint>

namespace engine {
class Collider;
class MeshRenderer;
} // namespace engine

namespace tumblor {

/// The flight of one segment of a broken layer.
struct PlatformTweenHolder {
    void Kill() const;

    engine::Tween xPositionTweenCase;
    engine::Tween yPositionTweenCase;
    engine::Tween rotationPositionTweenCase;
};

/// One layer of the tower. Its segments are the children that its template gives it.
class Platform : public engine::Component {
public:
    static constexpr std::string_view kObstacleTag = "Obstacle";
    static constexpr std::string_view kNormalTag = "Untagged";
    static constexpr engine::Vec3 SCALE_POSITION{1.4F, 1, 1.4F};

    /// Makes it whole again, as the layer of that index. The materials have to outlive it.
    void Init(int index, const std::vector<std::uint8_t>& elements, const engine::Color& platformColor,
              float pitch, float scale, const engine::Material& defaultMaterial,
              const engine::Material& obstacleMaterial);
    void InitializeComponent();
    void ResetPositions();

    /// Swells and settles again, as when the ball is stopped by it.
    void ScalePlatform();
    /// Flies apart, and then hides itself, which frees it in its pool.
    void DestructObject();

    engine::Vec3 DefaultScaleVector3() const { return {defaultScale, 1, defaultScale}; }

    int platformIndex = 0; ///< 0 is the bottom layer
    std::vector<engine::Object*> platformParts;

protected:
    void onCreate() override { platformParts = object().children(); }

private:
    engine::Tween scaleTo(engine::Vec3 scale) const;
    PlatformTweenHolder fling(engine::Object& segment) const;

    std::vector<engine::Collider*> platformColliders;
    std::vector<engine::MeshRenderer*> platformRenderer;
    std::vector<engine::Vec3> defaultPositions;
    std::vector<engine::Quat> defaultRotations;
    std::vector<PlatformTweenHolder> destructPlatformTweenHolder;
    engine::MaterialOverrides materialPropertyBlock;
    engine::Tween bounce_;
    float pitchValue = 0;
    float defaultScale = 1;
    bool isInititalised = false;
};

} // namespace tumblor

#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// The logical screen: its origin is at the centre and y points up.
constexpr Vec2 kScreenSize{1080, 1920};
constexpr Rect kScreenRect{{-540, -960}, {540, 960}};

/// Makes its object a sheet as large as the screen, on which the graphics below it are drawn.
class Canvas : public Component {
public:
    /// Sheets are drawn in rising order; those below 0 lie behind the 3D world.
    explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

    /// The visible ones, from the back to the front.
    static std::vector<Canvas*> visible();

    const int order;

protected:
    void onCreate() override { object().size = kScreenSize; }
    void onEnable() override;
    void onDisable() override;
};

/// Cuts everything below its object off at the object's rectangle, for the eye and for the pointer.
class Mask : public Component {};

/// Where an object lies on the screen in this frame.
struct Placement {
    Mat4 transform{1};
    Rect rect;
    Rect clip = kScreenRect;
    float alpha = 1;

    /// That of a child of the object that is placed here.
    Placement of(const Object& child) const;
};

/// Visits the object and the visible ones below it in drawing order.
template <class Visit>
void walkSheet(Object& object, const Placement& parent, Visit&& visit)
{
    Placement placement = parent.of(object);
    visit(object, placement);
    if (object.get<Mask>())
        placement.clip = intersection(placement.clip, bounds(placement.transform, placement.rect));
    object.forEachVisibleChild([&](Object& child) { walkSheet(child, placement, visit); });
}

} // namespace engine

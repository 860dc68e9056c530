/*
 * Paints one picture about its object's origin from two half-extent vectors: upright along the
 * view's axes, or lying along the object's own x and -z axes.
 */
#include "engine/world/billboard.hpp"

namespace engine {

void Billboard::paint(const WorldPainter& painter) const
{
    const Mat4& place = painter.transform;
    const Vec2 half = object().size / 2.0F;
    const auto facing = [&view = painter.view](Vec3 axis) { return view.right * axis.x + view.up * axis.y; };
    if (stance == Stance::Upright)
        painter.paint(sprite.picture(), place[3], facing(place[0]) * half.x, facing(place[1]) * half.y,
                      color);
    else
        painter.paint(sprite.picture(), place[3], place[0] * half.x, -place[2] * half.y, color);
}

} // namespace engine

/*
 * Remembers where its object has been and paints a band through those places. Each frame
 * onLateFrame ages the marks, drops the old ones and may add a new one in front; paint joins
 * neighbouring marks with quads that share their edges.
 */
#include "engine/ui/streak.hpp"

#include "engine/system/clock.hpp"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {
namespace {

/// Unlike plain colour, a white picture is drawn in one call with the pictures that leave the streaks.
class Blank : public Picture {
public:
    Bitmap rasterise(float /*density*/) const override
    {
        Bitmap bitmap(1, 1);
        bitmap.set(0, 0, kWhite);
        return bitmap;
    }
};

const Blank kBlank;

} // namespace

float Streak::Fade::at(float place) const
{
    // Two stops at the same place end in one of these tests, so the division below never has a
    // zero span.
    if (place <= from.place)
        return from.alpha;
    if (place >= to.place)
        return to.alpha;
    return std::lerp(from.alpha, to.alpha, (place - from.place) / (to.place - from.place));
}

void Streak::onLateFrame()
{
    constexpr float kShortestStep = 4;
    for (Mark& mark : marks_)
        mark.age += clock::frameTime();
    std::erase_if(marks_, [this](const Mark& mark) { return mark.age > seconds_; });
    const Vec2 here = object().worldPosition();
    // An object at rest adds no marks, so its band shrinks from the tip as they run out.
    if (marks_.empty() || glm::distance(here, marks_.front().position) >= kShortestStep)
        marks_.push_front({here, 0});
}

void Streak::paint(const Painter& painter) const
{
    if (marks_.size() < 2)
        return;
    const std::size_t last = marks_.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        // The way from the older neighbour to the newer one; at either end of the band the mark
        // itself stands in for the missing one.
        const Vec2 way = marks_[i == 0 ? 0 : i - 1].position - marks_[std::min(i + 1, last)].position;
        const float place = static_cast<float>(i) / static_cast<float>(last);
        // Half the width at the object, nothing at the tip: with width 20 and five marks, mark 1
        // is at place 0.25 and reaches 7.5 to each side. The lower limit of 1 avoids dividing by
        // zero where the path turns back on itself.
        const float reach = side * width_ / 2 * (1 - place) / std::max(glm::length(way), 1.0F);
        return Corner{
            marks_[i].position + Vec2(-way.y, way.x) * reach, {}, color.withAlpha(color.a * fade.at(place))};
    };
    // The marks are already in world space, so the object's own transform must not be applied
    // again.
    const Painter onScreen{painter.quads, Mat4(1), painter.rect, painter.clip, painter.alpha};
    for (std::size_t i = 0; i < last; ++i)
        onScreen.paint(&kBlank, {edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)});
}

} // namespace engine

/*
 * Sets the visible children of an object in centred rows, from the top down, and fits the object's
 * size around them. Each child settles its own size first, because rows are placed by the sizes
 * they find.
 */
#include "engine/ui/layout.hpp"

#include "engine/ui/text.hpp"

#include <algorithm>
#include <span>

namespace engine {
namespace {

void settleSize(const Object& child)
{
    // An inner layout is arranged before it is measured, so one pass settles nested layouts from
    // the inside out.
    if (const auto* layout = child.get<Layout>())
        layout->arrange();
    if (auto* text = child.get<Text>(); text && text->growsToFit)
        text->fitHeight();
}

/// Lays the row out with its top at `top`, and answers its size.
Vec2 arrangeRow(std::span<Object*> row, float top, float gap)
{
    // Starts one gap short, as the loop adds a gap for every child: widths 10 and 20 with gap 4
    // give -4 + 14 + 24 = 34.
    Vec2 extent(-gap, 0);
    for (const Object* child : row)
        extent = {extent.x + child->size.x + gap, std::max(extent.y, child->size.y)};

    float left = -extent.x / 2;
    for (Object* child : row) {
        // Anchored to the middle of the top edge, so x counts from the centre and y is negative
        // below the top.
        child->anchorMin = child->anchorMax = {0.5F, 1};
        child->position.x = left + child->size.x * child->pivot.x;
        // Centres the child in the height of the row, whatever its pivot.
        child->position.y = top - extent.y / 2 + child->size.y * (child->pivot.y - 0.5F);
        left += child->size.x + gap;
    }
    return extent;
}

} // namespace

void Layout::arrange() const
{
    Object& own = object();
    std::vector<Object*> items;
    own.forEachVisibleChild([&items](Object& child) {
        settleSize(child);
        items.push_back(&child);
    });

    Vec2 extent(0, items.empty() ? 0 : -gap_);
    for (std::span rest(items); !rest.empty();) {
        const auto count = columns_ == kOneRow ? rest.size() : std::min<std::size_t>(columns_, rest.size());
        // Before the first row extent.y is -gap_, which cancels the gap here, so that row starts
        // at -padding_.
        const Vec2 row = arrangeRow(rest.first(count), -padding_ - extent.y - gap_, gap_);
        extent = {std::max(extent.x, row.x), extent.y + row.y + gap_};
        rest = rest.subspan(count);
    }
    for (int axis = 0; axis < 2; ++axis)
        if (own.anchorMin[axis] == own.anchorMax[axis])
            own.size[axis] = extent[axis] + 2 * padding_;
}

} // namespace engine

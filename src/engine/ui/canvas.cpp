/*
 * Keeps the enabled canvases sorted by order, and derives a child's placement from its parent's.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

namespace engine {
namespace {

std::vector<Canvas*> sheets;

} // namespace

std::vector<Canvas*> Canvas::visible()
{
    return sheets;
}

void Canvas::onEnable()
{
    // Inserting before the first greater order leaves equal orders in the sequence of their
    // enabling.
    const auto above = [this](const Canvas* other) { return other->order > order; };
    sheets.insert(std::find_if(sheets.begin(), sheets.end(), above), this);
}

void Canvas::onDisable()
{
    std::erase(sheets, this);
}

Placement Placement::of(const Object& child) const
{
    return {transform * child.drawnMatrix(rect), child.rectWithin(rect), clip, alpha * child.alpha};
}

} // namespace engine

#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/painter.hpp"

namespace engine {

/// A component that shows something in its object's rectangle, somewhere below a Canvas. It is drawn above
/// its parent and its earlier siblings.
class Graphic : public Component {
public:
    virtual void paint(const Painter& painter) const = 0;

    Color color;
};

} // namespace engine

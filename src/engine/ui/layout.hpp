#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Keeps the visible children of its object in centred rows, each child at its own size, and makes the object
/// just large enough for them. Along an axis on which the object is stretched, it keeps its size.
class Layout : public Component {
public:
    static constexpr int kOneRow = 0;

    /// `columns` children go in a row, `gap` apart, with `padding` all round.
    Layout(int columns, float gap, float padding = 0) : columns_(columns), gap_(gap), padding_(padding) {}

    /// Happens by itself at the end of each frame.
    void arrange() const;

protected:
    void onLateFrame() override { arrange(); }

private:
    int columns_;
    float gap_;
    float padding_;
};

} // namespace engine

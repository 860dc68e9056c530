#pragma once

#include "engine/ui/graphic.hpp"

#include <deque>

namespace engine {

/// A tapering band along the way that its object has lately taken across the screen.
class Streak : public Graphic {
public:
    /// The opacity at a place on the band, which runs from 0 at the object to 1 at the tip.
    struct Stop {
        float place;
        float alpha;
    };

    /// Blends between its two stops, and holds their opacity beyond them.
    struct Fade {
        Stop from;
        Stop to;

        float at(float place) const;
    };

    Streak(float width, float seconds) : width_(width), seconds_(seconds) {}

    void paint(const Painter& painter) const override;

    Fade fade{{0, 1}, {1, 0}};

protected:
    void onLateFrame() override;
    void onDisable() override { marks_.clear(); }

private:
    struct Mark {
        Vec2 position;
        float age;
    };

    float width_;
    float seconds_;
    std::deque<Mark> marks_; ///< the newest first
};

} // namespace engine

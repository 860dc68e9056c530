#pragma once

#include "engine/render/viewport.hpp"
#include "engine/ui/picture.hpp"

#include <memory>

namespace engine {

/// Draws the scene with the current OpenGL ES 3 context, which has to outlive it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void draw(const Viewport& viewport);

    /// Rasterises a picture ahead of the frame that first shows it. Call draw first.
    void prepare(const Picture& picture);

    /// Those of the last frame.
    int drawCalls() const { return drawCalls_; }

    /// What has been drawn, before it is swapped to the screen.
    static Bitmap capture(const Viewport& viewport);

private:
    struct Passes;

    std::unique_ptr<Passes> passes_;
    int drawCalls_ = 0;
};

} // namespace engine

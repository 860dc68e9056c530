#pragma once

#include "engine/render/viewport.hpp"
#include "engine/ui/sprite.hpp"

#include <memory>

namespace engine {

/// Draws the scene with the current OpenGL ES 3 context, which has to outlive it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void draw(const Viewport& viewport);

    /// Makes room for these packaged pictures in one texture from the next frame on, so that any mix of them
    /// and of text is drawn in one call.
    void expect(const std::vector<std::string>& pictures);
    /// Between frames: rasterises an expected picture ahead of its use. Answers false when none was left.
    bool prepareNext();

    /// Those of the last frame.
    int drawCalls() const { return drawCalls_; }

    /// What has been drawn, before it is swapped to the screen.
    static Bitmap capture(const Viewport& viewport);

private:
    struct Passes;

    std::unique_ptr<Passes> passes_;
    std::vector<Sprite> expected_;
    float expectedArea_ = 0;
    int drawCalls_ = 0;
};

} // namespace engine

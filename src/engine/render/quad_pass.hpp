#pragma once

#include "engine/render/atlas.hpp"
#include "engine/render/viewport.hpp"
#include "engine/ui/painter.hpp"

namespace engine {

/// Draws the quads of the 2D sheets, in as few calls as their textures and masks allow.
class QuadPass {
public:
    QuadPass();

    /// Answers the number of draw calls.
    int draw(const std::vector<Quad>& quads, const Viewport& viewport, Atlas& atlas);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    struct Batch {
        GLuint texture; ///< 0 for plain colour
        Rect clip;
        GLint first;
        GLsizei count;
    };

    void append(const Quad& quad, const Viewport& viewport, Atlas& atlas);

    gl::Program textured_;
    gl::Program plain_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace engine

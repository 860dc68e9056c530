/*
 * Turns quads into one stream of triangles and draws it in batches. First each quad is appended,
 * which may rasterise its picture into the atlas; then all vertices are uploaded at once, and each
 * batch is drawn with its own texture and scissor. Quads keep their order, because later ones
 * blend over earlier ones, so only neighbours can share a batch.
 */
#include "engine/render/quad_pass.hpp"

#include <glm/common.hpp>

#include <cmath>

namespace engine {
namespace {

// Positions arrive ready in clip space. The colour is premultiplied here to match the atlas
// pixels, so that the fragment shader can simply multiply the two.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main()
{
    uv = vertexUv;
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * color; })";

constexpr std::string_view kPlainShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

void clipTo(const Rect& clip, const Viewport& viewport)
{
    // Both edges are rounded before the size is taken, so that clips which touch share an edge:
    // 10.4 to 20.6 becomes 10 to 21, a size of 11. The scissor counts in window pixels, hence the
    // viewport's offset.
    const Vec2 low = glm::round(viewport.toPixels(clip.min));
    const Vec2 size = glm::round(viewport.toPixels(clip.max)) - low;
    glScissor(viewport.x + static_cast<GLint>(low.x), viewport.y + static_cast<GLint>(low.y),
              static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
}

/// A whole picture at its own size is moved onto a row of pixels, which keeps text crisp.
float snapToRow(const Quad& quad, const Atlas::Slot& slot, const Viewport& viewport)
{
    // Corner 0 is the bottom left and corner 2 the top right.
    const float bottom = viewport.toPixels(quad.corners[0].position).y;
    const float top = viewport.toPixels(quad.corners[2].position).y;
    const bool whole = quad.corners[0].uv == Vec2(0) && quad.corners[2].uv == Vec2(1);
    // A picture 32 rows high from 12.3 to 44.3 is moved by -0.3, to 12. A scaled or cropped one
    // stays put, since it would be filtered anyway and could jitter when it moves.
    return whole && std::abs(top - bottom - slot.pixels.y) < 0.01F ? std::round(bottom) - bottom : 0;
}

} // namespace

QuadPass::QuadPass() : textured_(kVertexShader, kTexturedShader), plain_(kVertexShader, kPlainShader)
{
    // The layout records buffer and format for each input, so draw() need only bind it again.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::setAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::setAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::setAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void QuadPass::append(const Quad& quad, const Viewport& viewport, Atlas& atlas)
{
    // A plain quad gets an empty slot, whose texture 0 selects the plain shader when its batch is
    // drawn.
    const Atlas::Slot slot = quad.picture ? atlas.slotOf(*quad.picture) : Atlas::Slot{};
    if (batches_.empty() || batches_.back().texture != slot.texture || batches_.back().clip != quad.clip)
        batches_.push_back({slot.texture, quad.clip, static_cast<GLint>(vertices_.size()), 0});

    const Vec2 snap(0, quad.picture ? snapToRow(quad, slot, viewport) : 0);
    // Two triangles that share the diagonal from corner 0 to corner 2, written out as six vertices
    // because no index buffer is used.
    for (const int index : {0, 1, 2, 0, 2, 3}) {
        const Corner& corner = quad.corners[index];
        const Vec2 pixel = viewport.toPixels(corner.position) + snap;
        // Pixels become clip space from -1 to 1: at a width of 540, pixel 135 gives -0.5. The
        // picture's own uv is scaled into its part of the texture.
        vertices_.push_back({pixel / Vec2(viewport.width, viewport.height) * 2.0F - 1.0F,
                             slot.uv.min + corner.uv * slot.uv.size(), toPixel(corner.color)});
        ++batches_.back().count;
    }
}

int QuadPass::draw(const std::vector<Quad>& quads, const Viewport& viewport, Atlas& atlas)
{
    vertices_.clear();
    batches_.clear();
    for (const Quad& quad : quads)
        append(quad, viewport, atlas);
    if (batches_.empty())
        return 0;

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // State is set anew in each call, since the world pass in between leaves depth test, culling
    // and blending its own way.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source factor is one because the colours already contain their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : batches_) {
        (batch.texture != 0 ? textured_ : plain_).use();
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        clipTo(batch.clip, viewport);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // Left on, the scissor would also cut the world pass and the next frame's clear.
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(batches_.size());
}

} // namespace engine

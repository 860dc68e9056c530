/*
 * Draws the world's meshes in two steps: solids, instanced by mesh, then blended fringes that
 * soften their edges. Each mesh gets a batch with its own buffers when first seen, and later
 * frames only refill the instance buffer. Solids must come first, because the fringes are tested
 * against the depth they leave. Both steps use one shader; the fringes replace the per-instance
 * inputs with constants.
 */
#include "engine/render/world_pass.hpp"

#include "engine/world/fringe.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// A matrix input takes one location per column, so the transform fills 3 to 6 and the tint follows
// at 7.
constexpr GLuint kTransformInput = 3;
constexpr GLuint kTintInput = 7;

// All light is worked out per vertex: on a software renderer, each step of the fragment shader is dear.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in mat4x3 transform;
layout(location = 7) in vec4 tint;
uniform mat4 projection;
out vec4 color;
const vec3 sun = vec3(-0.42, 0.72, 0.55);
const vec3 glint = vec3(-0.25, 0.6, 0.76);
void main()
{
    vec3 facing = normalize(mat3(transform) * normal);
    vec4 paint = vertexColor * tint;
    float light = clamp(0.42 + 0.8 * dot(facing, sun), 0.0, 1.0);
    float shine = max(dot(facing, glint), 0.0);
    shine *= shine;
    // Shade deepens a colour instead of greying it.
    vec3 shade = paint.rgb * mix(paint.rgb, vec3(1.0), 0.35) * vec3(0.66, 0.64, 0.78);
    color = vec4(mix(mix(shade, paint.rgb, light), vec3(1.0), 0.3 * shine * shine), paint.a);
    gl_Position = projection * vec4(transform * vec4(position, 1.0), 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

// Leaves the buffer bound, which the attribute calls after it rely on.
template <class Item>
void upload(GLenum target, GLuint buffer, const std::vector<Item>& items, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), usage);
}

void setVertexAttributes()
{
    gl::setAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::setAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::setAttribute(2, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

} // namespace

// The mesh must be owned by a shared pointer, or shared_from_this() throws. The batch shares that
// ownership, so the mesh lives at least as long as its buffers.
WorldPass::Batch::Batch(const Mesh& shown) : mesh(shown.shared_from_this())
{
    // Bound first, because the layout itself remembers the index buffer. The vertex buffer is
    // remembered only through the attribute calls.
    glBindVertexArray(layout);
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, shown.indices, GL_STATIC_DRAW);
    upload(GL_ARRAY_BUFFER, vertexBuffer, shown.vertices, GL_STATIC_DRAW);
    setVertexAttributes();

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Each column is an input of its own, one Vec3 after the last, so the transform has to lie at
    // the start of Instance.
    for (GLuint column = 0; column < 4; ++column)
        gl::setAttribute(kTransformInput + column, 3, GL_FLOAT, sizeof(Instance), column * sizeof(Vec3));
    gl::setAttribute(kTintInput, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, tint));
    // Advances these inputs once per instance instead of once per vertex.
    for (GLuint input = kTransformInput; input <= kTintInput; ++input)
        glVertexAttribDivisor(input, 1);
}

WorldPass::WorldPass() : program_(kVertexShader, kFragmentShader)
{
    // Inputs 3 to 7 stay disabled in this layout, which lets drawFringes() supply them as
    // constants.
    glBindVertexArray(fringeLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, fringeBuffer_);
    setVertexAttributes();
}

int WorldPass::draw(const std::vector<MeshInstance>& instances, const View& view, const Viewport& viewport)
{
    if (instances.empty())
        return 0;
    program_.use();
    glUniformMatrix4fv(program_.uniform("projection"), 1, GL_FALSE, glm::value_ptr(view.projection));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    const int calls = drawSolids(instances);
    glFlush(); // they can be filled in while the fringes are worked out

    fringeCorners_.clear();
    // The reciprocal of the density is the size of one pixel in logical units: 0.5 at two pixels
    // to the unit.
    for (const MeshInstance& instance : instances)
        addFringes(instance, view, 1 / viewport.density(), fringeCorners_);
    drawFringes();
    // The added one is the fringes' single draw call.
    return calls + 1;
}

/// Meshes go in the order in which the scene first shows them, so that it can put what hides most first.
int WorldPass::drawSolids(const std::vector<MeshInstance>& instances)
{
    std::vector<Batch*> used;
    for (const auto& [mesh, transform, tint] : instances) {
        // A batch is built only for a mesh not met before. Its address is kept in the list, so it
        // must stay valid while further batches are added.
        Batch& batch = batches_.try_emplace(mesh, *mesh).first->second;
        // An empty list means that this is the mesh's first instance in the frame, which holds
        // because every drawn batch is cleared below.
        if (batch.instances.empty())
            used.push_back(&batch);
        batch.instances.push_back({transform, tint});
    }

    glDisable(GL_BLEND);
    for (Batch* batch : used) {
        glBindVertexArray(batch->layout);
        upload(GL_ARRAY_BUFFER, batch->instanceBuffer, batch->instances, GL_STREAM_DRAW);
        // Indices are 16 bits wide, so a mesh can address at most 65536 vertices.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch->mesh->indices.size()),
                                GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch->instances.size()));
        // Without this, the next frame would draw these instances again and would not put the
        // batch on its list.
        batch->instances.clear();
    }
    return static_cast<int>(used.size());
}

void WorldPass::drawFringes()
{
    glBindVertexArray(fringeLayout_);
    upload(GL_ARRAY_BUFFER, fringeBuffer_, fringeCorners_, GL_STREAM_DRAW);

    // The corners are already in the world, and tinted.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttrib4fv(kTransformInput + column, glm::value_ptr(Mat4(1)[static_cast<int>(column)]));
    // A white tint and an identity transform leave the corners as they are. Constants belong to
    // the context, not to the layout, so they are set before each draw.
    glVertexAttrib4f(kTintInput, 1, 1, 1, 1);

    glEnable(GL_BLEND);
    // Alpha has its own factors, so that an opaque target stays opaque: a fringe of alpha 0.5 over
    // 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Fringes are hidden by solids in front of them, but write no depth and so do not cut each
    // other off. The mask must be restored afterwards, since it would also keep glClear from
    // clearing the depth.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(fringeCorners_.size()));
    glDepthMask(GL_TRUE);
}

} // namespace engine

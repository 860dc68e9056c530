#include "engine/render/renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/quad_pass.hpp"
#include "engine/render/world_pass.hpp"

namespace engine {

struct Renderer::Passes {
    DrawList list;
    Atlas atlas;
    QuadPass quads;
    WorldPass world;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::draw(const Viewport& viewport)
{
    auto& [list, atlas, quads, world] = *passes_;
    list.collect();
    atlas.setDensity(viewport.density());
    atlas.sweep();

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCalls_ = quads.draw(list.backdrop, viewport, atlas);
    drawCalls_ += world.draw(list.meshes, list.view, viewport);
    drawCalls_ += quads.draw(list.overlay, viewport, atlas);
}

void Renderer::prepare(const Picture& picture)
{
    passes_->atlas.slotOf(picture);
}

Bitmap Renderer::capture(const Viewport& viewport)
{
    Bitmap bitmap(viewport.width, viewport.height);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return bitmap;
}

} // namespace engine

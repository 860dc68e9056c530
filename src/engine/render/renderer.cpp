/*
 * Runs a frame from the scene to the framebuffer: collect the draw list, bring the atlas up to
 * date, clear, then draw backdrop, world and overlay. Expected pictures enlarge the atlas through
 * their total area and can be rasterised one by one between frames. All passes share one atlas and
 * need the context to be current.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/quad_pass.hpp"
#include "engine/render/world_pass.hpp"

#include <algorithm>

namespace engine {

struct Renderer::Passes {
    DrawList list;
    Atlas atlas;
    QuadPass quads;
    WorldPass world;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>())
{
    // All shaders are built by now, and the compiler holds megabytes.
    glReleaseShaderCompiler();
}

Renderer::~Renderer() = default;

void Renderer::draw(const Viewport& viewport)
{
    auto& [list, atlas, quads, world] = *passes_;
    list.collect();
    // Before any quad is drawn, because a change of size or density drops the textures that slots
    // refer to.
    atlas.setUp(viewport.density(), expectedArea_);
    atlas.sweep();

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The clear ignores the viewport, so the bars around it are coloured too.
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The quad pass has the depth test off, which also stops depth writes. The backdrop therefore
    // cannot hide the world, and the overlay covers it regardless of depth.
    drawCalls_ = quads.draw(list.backdrop, viewport, atlas);
    drawCalls_ += world.draw(list.meshes, list.view, viewport);
    drawCalls_ += quads.draw(list.overlay, viewport, atlas);
}

void Renderer::expect(const std::vector<std::string>& pictures)
{
    for (const std::string& name : pictures) {
        if (const Sprite sprite = Sprite::find(name)) {
            expected_.push_back(sprite);
            // The sum grows with each call and is never reduced, even as pictures are prepared.
            expectedArea_ += sprite.size().x * sprite.size().y;
        }
    }
    // The tallest first, from the back, which packs them tightly.
    std::ranges::sort(expected_, {}, [](const Sprite& sprite) { return sprite.size().y; });
}

bool Renderer::prepareNext()
{
    if (expected_.empty())
        return false;
    // The result can be ignored, as the atlas leaves the slot on the picture. One that was already
    // drawn costs almost nothing.
    passes_->atlas.slotOf(*expected_.back().picture());
    expected_.pop_back();
    return true;
}

Bitmap Renderer::capture(const Viewport& viewport)
{
    Bitmap bitmap(viewport.width, viewport.height);
    // OpenGL delivers the rows from the bottom up.
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return bitmap;
}

} // namespace engine

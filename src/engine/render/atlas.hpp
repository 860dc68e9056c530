#pragma once

#include "engine/render/gl.hpp"
#include "engine/ui/picture.hpp"

namespace engine {

/// Keeps pictures as pixels with premultiplied alpha, packed into a few large textures so that many can be
/// drawn in one call. A picture is rasterised when it is first asked for.
class Atlas {
public:
    struct Slot {
        GLuint texture;
        Rect uv;
        Vec2 pixels;
        unsigned generation;
    };

    Atlas();

    /// In pixels to the unit. A change drops everything, so that pictures stay sharp in any window.
    void setDensity(float density);

    const Slot& slotOf(const Picture& picture);

    /// Frees the textures of pictures that are gone.
    void sweep();

private:
    /// A row of a page, filled from the left with pictures of about its height.
    struct Shelf {
        GLuint texture;
        int bottom;
        int height;
        int used = 0;
    };

    struct OwnTexture {
        gl::Texture texture;
        std::weak_ptr<Slot> user;
    };

    Shelf& shelfFor(int width, int height);
    void pack(Slot& slot, const Bitmap& rimmed);

    float density_ = 0;
    unsigned generation_;
    std::vector<gl::Texture> pages_;
    int lastPageUsed_ = 0;
    std::vector<Shelf> shelves_;
    std::vector<OwnTexture> ownTextures_;
};

} // namespace engine

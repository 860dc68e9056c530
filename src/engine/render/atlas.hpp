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

    /// The density is in pixels to the unit. Pictures of the expected area, in square units, fit on one page.
    /// A change drops everything, so that pictures stay sharp in any window.
    void setUp(float density, float expectedArea);

    const Slot& slotOf(const Picture& picture);

    /// Frees the textures of pictures that are gone.
    void sweep();

private:
    struct OwnTexture {
        gl::Texture texture;
        std::weak_ptr<Slot> user;
    };

    void addPage();
    void pack(Slot& slot, const Bitmap& rimmed);

    float density_ = 0;
    int pageSide_ = 0;
    unsigned generation_;
    std::vector<gl::Texture> pages_;
    std::vector<int> skyline_; ///< how high each narrow column of the last page is filled
    std::vector<OwnTexture> ownTextures_;
};

} // namespace engine

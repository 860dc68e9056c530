#include "engine/render/atlas.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 8;

/// Pictures outlive an atlas, and must not take its slots for those of the next.
unsigned nextGeneration()
{
    static unsigned last = 0;
    return ++last;
}

/// Premultiplied, with its edge repeated once all round, so that filtering never reaches a neighbour.
Bitmap withRim(const Bitmap& bitmap)
{
    Bitmap rimmed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            Pixel pixel =
                bitmap.at(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
            rimmed.at(x, y) = pixel;
        }
    }
    return rimmed;
}

gl::Texture makeTexture(int width, int height)
{
    gl::Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void upload(Atlas::Slot& slot, GLuint texture, Vec2 textureSize, int left, int bottom, const Bitmap& rimmed)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, rimmed.width, rimmed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rimmed.pixels.data());
    const Vec2 corner(left + 1, bottom + 1);
    slot.texture = texture;
    slot.pixels = {rimmed.width - 2, rimmed.height - 2};
    slot.uv = {corner / textureSize, (corner + slot.pixels) / textureSize};
}

} // namespace

Atlas::Atlas() : generation_(nextGeneration()) {}

void Atlas::setDensity(float density)
{
    if (density == density_)
        return;
    *this = Atlas();
    density_ = density;
}

Atlas::Shelf& Atlas::shelfFor(int width, int height)
{
    for (Shelf& shelf : shelves_)
        if (height <= shelf.height && shelf.height <= height + height / 4 + kShelfStep &&
            shelf.used + width <= kPageSide)
            return shelf;

    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (pages_.empty() || lastPageUsed_ + height > kPageSide) {
        pages_.push_back(makeTexture(kPageSide, kPageSide));
        lastPageUsed_ = 0;
    }
    lastPageUsed_ += height;
    return shelves_.emplace_back(Shelf{pages_.back(), lastPageUsed_ - height, height});
}

void Atlas::pack(Slot& slot, const Bitmap& rimmed)
{
    Shelf& shelf = shelfFor(rimmed.width, rimmed.height);
    upload(slot, shelf.texture, Vec2(kPageSide), shelf.used, shelf.bottom, rimmed);
    shelf.used += rimmed.width;
}

const Atlas::Slot& Atlas::slotOf(const Picture& picture)
{
    if (const auto* known = static_cast<Slot*>(picture.rendered.get());
        known && known->generation == generation_)
        return *known;

    const Bitmap rimmed = withRim(picture.rasterise(density_));
    const auto slot = std::make_shared<Slot>(Slot{.generation = generation_});
    if (picture.transient || std::max(rimmed.width, rimmed.height) > kPageSide / 2) {
        ownTextures_.push_back({makeTexture(rimmed.width, rimmed.height), slot});
        upload(*slot, ownTextures_.back().texture, {rimmed.width, rimmed.height}, 0, 0, rimmed);
    } else {
        pack(*slot, rimmed);
    }
    picture.rendered = slot;
    return *slot;
}

void Atlas::sweep()
{
    std::erase_if(ownTextures_, [](const OwnTexture& own) { return own.user.expired(); });
}

} // namespace engine

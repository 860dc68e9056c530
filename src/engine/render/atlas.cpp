/*
 * Turns pictures into texture regions on demand and remembers each region on the picture itself.
 * Small lasting pictures share square pages, filled from the bottom along a skyline; transient or
 * large ones get a texture of their own, which sweep() frees once no picture holds its slot.
 * setUp() must come before the first slotOf(), since density and page size start at zero. A
 * changed density or page size starts a new generation, which makes every older slot count as
 * unknown.
 */
#include "engine/render/atlas.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

constexpr int kSmallestPageSide = 768;
/// For the gaps between pictures, and for glyphs.
constexpr float kSpareRoom = 1.4F;
constexpr int kColumnWidth = 4;

/// Pictures outlive an atlas, and must not take its slots for those of the next.
unsigned nextGeneration()
{
    // Counting starts at 1, so a generation of 0 never matches an atlas.
    static unsigned last = 0;
    return ++last;
}

/// Premultiplied, with its edge repeated once all round, so that filtering never reaches a neighbour.
Bitmap withRim(const Bitmap& bitmap)
{
    Bitmap rimmed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            // Clamping maps the rim onto the nearest edge pixel: in a picture 10 wide, columns 0
            // and 1 both read source column 0, and column 11 reads column 9.
            Pixel pixel =
                bitmap.at(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100.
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
    // The slot leaves out the rim. A rimmed bitmap of 34 by 18 placed at (8, 0) yields 32 by 16
    // pixels whose corner is (9, 1).
    const Vec2 corner(left + 1, bottom + 1);
    slot.texture = texture;
    slot.pixels = {rimmed.width - 2, rimmed.height - 2};
    slot.uv = {corner / textureSize, (corner + slot.pixels) / textureSize};
}

} // namespace

Atlas::Atlas() : generation_(nextGeneration()) {}

void Atlas::setUp(float density, float expectedArea)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // The side of a square that holds the area with room to spare, in pixels: an area of 500000 at
    // density 2 gives about 1673.
    const int side = std::clamp(static_cast<int>(std::sqrt(expectedArea * kSpareRoom) * density),
                                kSmallestPageSide, largest);
    // Called in every frame, so the unchanged case must keep all pages. Otherwise the whole atlas
    // is replaced, and pictures are rasterised again when next asked for.
    if (density == density_ && side == pageSide_)
        return;
    *this = Atlas();
    density_ = density;
    pageSide_ = side;
}

void Atlas::addPage()
{
    pages_.push_back(makeTexture(pageSide_, pageSide_));
    // The skyline describes the newest page only; older pages take no more pictures.
    skyline_.assign(pageSide_ / kColumnWidth, 0);
}

/// Drops the picture where it comes to lie lowest.
void Atlas::pack(Slot& slot, const Bitmap& rimmed)
{
    // Rounded up to whole columns: 34 pixels take 9 columns, which is 36 pixels.
    const int columns = (rimmed.width + kColumnWidth - 1) / kColumnWidth;
    int left = 0;
    // Starting at the page's full height makes "no place found" fail the height test below. This
    // also covers the empty skyline before the first page.
    int bottom = pageSide_;
    for (int column = 0; column + columns <= std::ssize(skyline_); ++column) {
        // A picture rests on the tallest column beneath it. Equal heights keep the leftmost place,
        // as only a lower one replaces it.
        const int rest = std::ranges::max(std::span(skyline_).subspan(column, columns));
        if (rest < bottom)
            std::tie(left, bottom) = std::pair(column, rest);
    }
    if (bottom + rimmed.height > pageSide_) {
        addPage();
        left = bottom = 0;
    }
    // Every covered column rises to the picture's top, so gaps left under it are not used again.
    std::fill_n(skyline_.begin() + left, columns, bottom + rimmed.height);
    upload(slot, pages_.back(), Vec2(static_cast<float>(pageSide_)), left * kColumnWidth, bottom, rimmed);
}

const Atlas::Slot& Atlas::slotOf(const Picture& picture)
{
    if (const auto* known = static_cast<Slot*>(picture.rendered.get());
        known && known->generation == generation_)
        return *known;

    const Bitmap rimmed = withRim(picture.rasterise(density_));
    const auto slot = std::make_shared<Slot>(Slot{.generation = generation_});
    // Whatever passes on to pack() is at most half a page in each direction, and therefore fits on
    // a fresh page.
    if (picture.transient || std::max(rimmed.width, rimmed.height) > pageSide_ / 2) {
        // The atlas holds the slot only weakly. The picture keeps it alive, and its expiry tells
        // sweep() that the texture can go.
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

/*
 * Makes sprites from packaged SVG files and from ready pixels. Sprite::find loads a drawing once
 * per key and then hands out copies that share its picture. A Drawing takes its size and borders
 * from the file at once, but reads the file again for each rasterising, at the density asked for.
 * A Painting keeps its pixels and answers them at any density.
 */
#include "engine/ui/sprite.hpp"

#include "engine/system/log.hpp"
#include "engine/system/resources.hpp"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace engine {
namespace {

/// A packaged SVG file. Its root element gives its size and, as data-slice, its borders.
class Drawing : public Picture {
public:
    explicit Drawing(std::string_view name) : name_(name)
    {
        const std::string svg = resources::read(name);
        // The first match in the text wins, so the root element has to carry the attribute itself.
        // The 3 skips the space, the equals sign and the quote. A missing attribute gives an empty
        // stream, which leaves the numbers at 0.
        const auto attribute = [&svg](const std::string& key) {
            const std::size_t start = svg.find(' ' + key + "=\"");
            return std::istringstream(start == svg.npos ? "" : svg.substr(start + key.size() + 3, 40));
        };
        attribute("width") >> size.x;
        attribute("height") >> size.y;
        // Four numbers parted by spaces, in this order.
        attribute("data-slice") >> borders.left >> borders.top >> borders.right >> borders.bottom;
    }

    Bitmap rasterise(float density) const override
    {
        // Must outlive `source`, which reads from this memory without copying it.
        const std::string svg = resources::read(name_);
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
            SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
        // Rounded up, and at least one pixel: 10.2 units at density 2 give 21. The height of 0
        // below lets SDL_image keep the proportions.
        const int width = std::max(1, static_cast<int>(std::ceil(size.x * density)));
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            IMG_LoadSizedSVG_RW(source.get(), width, 0), SDL_FreeSurface);
        // A drawing that fails becomes one transparent pixel, so the caller still gets a bitmap.
        if (!surface) {
            log::error("cannot draw " + name_);
            return {1, 1};
        }
        Bitmap bitmap(surface->w, surface->h);
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
        // SDL's first row is the top one, a bitmap's the bottom one, so rows are filled from the
        // last down. They are copied one by one, because the pitch may be larger than a row of
        // pixels.
        for (int y = bitmap.height - 1; y >= 0; --y, row += surface->pitch)
            std::memcpy(&bitmap.at(0, y), row, sizeof(Pixel) * bitmap.width);
        return bitmap;
    }

private:
    std::string name_;
};

class Painting : public Picture {
public:
    explicit Painting(Bitmap pixels) : pixels_(std::move(pixels))
    {
        // One unit to the pixel.
        size = {pixels_.width, pixels_.height};
        transient = true;
    }

    Bitmap rasterise(float /*density*/) const override { return pixels_; }

private:
    Bitmap pixels_;
};

} // namespace

Sprite::Sprite(std::string name, std::shared_ptr<const Picture> picture)
    : name_(std::move(name)), picture_(std::move(picture))
{
}

Sprite Sprite::find(std::string_view name)
{
    static std::map<std::string, Sprite> loaded;
    // Names with the same key share one picture and so compare equal.
    const std::string key = resources::keyOf(name);
    if (const auto known = loaded.find(key); known != loaded.end())
        return known->second;

    // A failed search is not remembered, so the next call looks again.
    const auto file = resources::find(name);
    if (!file || file->extension() != ".svg")
        return {};
    return loaded[key] = Sprite(file->stem(), std::make_shared<Drawing>(name));
}

Sprite Sprite::fromPixels(std::string name, Bitmap pixels)
{
    return {std::move(name), std::make_shared<Painting>(std::move(pixels))};
}

} // namespace engine

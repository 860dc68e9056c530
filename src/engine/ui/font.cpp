/*
 * Measures and rasterises characters with FreeType. The constructor of a glyph fixes its box from
 * the outline in font units; rasterise() loads the character again and draws it into a bitmap of
 * that box at the density asked for. Advances and glyphs are cached and never erased, and
 * references into an unordered_map survive its growth, so a returned glyph stays valid. The faces
 * and caches are shared without a lock, so calls must not overlap.
 */
#include "engine/ui/font.hpp"

#include "engine/system/resources.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <glm/common.hpp>

#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace engine::font {
namespace {

/// FreeType counts outlines in 64ths of a pixel and matrices in 65536ths.
constexpr float kSubpixels = 64;
constexpr float kFixedOne = 65536;
/// Glyph boxes lie on this grid, which is whole pixels at the usual window size, with a blank rim.
constexpr float kGrid = 2;

FT_Library library()
{
    static FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

FT_Face openFace(const char* name)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library(), resources::find(name).value_or("").c_str(), 0, &face) != 0)
        throw std::runtime_error(std::string("cannot open ") + name);
    return face;
}

/// Loads the character, in font units, into the slot of the face that has it.
FT_Face load(char32_t code)
{
    static FT_Face main = openFace("Font/Main");
    FT_Face face = main;
    if (FT_Get_Char_Index(main, code) == 0) {
        // Opened at the first character that the main face lacks. If opening throws, the static
        // stays uninitialised and the next such character tries again.
        static FT_Face fallback = openFace("Font/Fallback");
        face = fallback;
    }
    // A face has one glyph slot, which the next load() on it overwrites, so callers must read or
    // copy what they need before that.
    FT_Load_Char(face, code, FT_LOAD_NO_SCALE);
    return face;
}

float perUnit(FT_Face face)
{
    return 1 / static_cast<float>(face->units_per_EM);
}

class OutlineGlyph : public Glyph {
public:
    OutlineGlyph(char32_t code, float fontSize, float outline)
        : code_(code), fontSize_(fontSize), outline_(outline)
    {
        FT_Face face = load(code);
        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        const float scale = fontSize * perUnit(face);
        // Rounds outwards with one grid step to spare. Without an outline, a left edge at 3.4
        // gives floor(1.7 - 1) * 2 = 0, and a right edge at 20.5 gives ceil(10.25 + 1) * 2 = 24.
        offset = glm::floor((Vec2(box.xMin, box.yMin) * scale - outline) / kGrid - 1.0F) * kGrid;
        size = glm::ceil((Vec2(box.xMax, box.yMax) * scale + outline) / kGrid + 1.0F) * kGrid - offset;
    }

    Bitmap rasterise(float density) const override
    {
        const Vec2 pixels = glm::ceil(size * density);
        Bitmap bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        // The pixel count was rounded up, so the scale is taken from it and not from the density:
        // 24 units at density 1.3 fill 32 pixels, not 31.2.
        const Vec2 toSubpixels = pixels / size * kSubpixels;

        FT_Face face = load(code_);
        const Vec2 scale = toSubpixels * fontSize_ * perUnit(face) * kFixedOne;
        FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
        // Applied after the matrix, hence in subpixels; it brings the box's bottom left corner to
        // the bitmap's origin.
        FT_Vector shift{std::lround(-offset.x * toSubpixels.x), std::lround(-offset.y * toSubpixels.y)};
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face->glyph, &shape) != 0)
            return bitmap;
        FT_Glyph_Transform(shape, &matrix, &shift);
        cover(bitmap, shape);
        if (outline_ > 0) {
            // The stroke is only a band along the contour, so the filled shape has to be drawn
            // before it replaces that shape.
            stroke(shape, outline_ * toSubpixels.x);
            cover(bitmap, shape);
        }
        FT_Done_Glyph(shape);
        return bitmap;
    }

private:
    static void stroke(FT_Glyph& shape, float radius)
    {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library(), &stroker);
        FT_Stroker_Set(stroker, std::lround(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The 1 makes FreeType free the old glyph once the stroked one takes its place, which
        // leaves the caller a single glyph to release.
        FT_Glyph_Stroke(&shape, stroker, 1);
        FT_Stroker_Done(stroker);
    }

    /// Adds the shape's coverage to the bitmap's.
    static void cover(Bitmap& bitmap, FT_Glyph shape)
    {
        std::vector<unsigned char> coverage(bitmap.pixels.size());
        FT_Bitmap target{};
        target.rows = bitmap.height;
        target.width = bitmap.width;
        target.pitch = -bitmap.width; // bottom row first
        target.buffer = coverage.data();
        target.num_grays = 256;
        target.pixel_mode = FT_PIXEL_MODE_GRAY;
        FT_Outline_Get_Bitmap(library(), &reinterpret_cast<FT_OutlineGlyph>(shape)->outline, &target);
        // Taking the larger coverage keeps the stroke's soft inner edge from thinning the fill.
        for (std::size_t i = 0; i < coverage.size(); ++i)
            bitmap.pixels[i] = {255, 255, 255, std::max(bitmap.pixels[i][3], coverage[i])};
    }

    char32_t code_;
    float fontSize_;
    float outline_;
};

} // namespace

float advance(char32_t code)
{
    static std::unordered_map<char32_t, float> advances;
    auto known = advances.find(code);
    if (known == advances.end()) {
        FT_Face face = load(code);
        known = advances.emplace(code, static_cast<float>(face->glyph->advance.x) * perUnit(face)).first;
    }
    return known->second;
}

const Glyph& glyph(char32_t code, float size, float outline)
{
    static std::unordered_map<std::uint64_t, OutlineGlyph> glyphs;
    // Size and outline get 16 bits each and lose their fractions, so distinct glyphs have distinct
    // keys only for whole values from 0 to 65535.
    const std::uint64_t key = std::uint64_t{code} << 32 | static_cast<std::uint64_t>(size) << 16 |
                              static_cast<std::uint64_t>(outline);
    return glyphs.try_emplace(key, code, size, outline).first->second;
}

} // namespace engine::font

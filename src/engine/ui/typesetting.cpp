/*
 * Turns a string into letters placed to fit a box. The text and its tags are read once at full
 * size; typeset then scales, wraps and places the letters in rounds, a little smaller each time,
 * until they fit or the smallest shrink is passed. Weight and outline follow the final shrink. The
 * result is centred on y = 0, with x counted from the middle of the box.
 */
#include "engine/ui/typesetting.hpp"

#include "engine/system/utf8.hpp"
#include "engine/ui/font.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr float kLineHeight = 1.22F;
constexpr float kBaselineDrop = 0.96F; ///< from the top of the line, so that capitals sit in its middle
constexpr float kShrinkStep = 0.93F;
constexpr float kSmallestShrink = 0.3F;
/// Up to here a long word shrinks the text; beyond, it is broken.
constexpr float kShrinkBeforeSplitting = 0.6F;
constexpr float kSmallestSize = 8;
constexpr float kLargestSize = 400;
constexpr std::size_t kLongestTag = 24;
/// More than any page of the game holds; a longer text is cut rather than stalling the frame.
constexpr std::size_t kMostLetters = 10'000;

/// The size and colour tags that are open at a point of the text.
struct Markup {
    // The innermost open tag is last, so closing it brings back the one around it.
    std::vector<float> sizes;
    std::vector<Color> colors;

    /// Answers whether the text between the angle brackets is a tag.
    bool apply(std::string_view tag)
    {
        // Without an equals sign, npos + 1 wraps round to 0 and the value is the whole tag, so
        // substr stays in range.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        int size = 0;
        if (tag.starts_with("size=") && std::from_chars(value.begin(), value.end(), size).ec == std::errc())
            sizes.push_back(static_cast<float>(size));
        else if (const auto color = tag.starts_with("color=") ? Color::parse(value) : std::nullopt)
            colors.push_back(*color);
        else if (tag == "/size" && !sizes.empty())
            sizes.pop_back();
        else if (tag == "/color" && !colors.empty())
            colors.pop_back();
        else
            return false;
        return true;
    }
};

std::vector<Letter> readLetters(std::string_view text, const TextStyle& style)
{
    std::vector<Letter> letters;
    Markup markup;
    while (!text.empty() && letters.size() < kMostLetters) {
        // The closing bracket must come within the first kLongestTag bytes. Otherwise, or if the
        // tag is unknown, the '<' is read as an ordinary letter.
        const std::size_t close =
            style.rich && text[0] == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
        if (close != text.npos && markup.apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // utf8::take also removes the character from `text`, which moves the loop on.
        letters.push_back({utf8::take(text), markup.sizes.empty() ? style.size : markup.sizes.back(),
                           markup.colors.empty() ? std::nullopt : std::optional(markup.colors.back())});
    }
    return letters;
}

bool isBlank(char32_t code)
{
    return code <= U' ';
}

/// Chinese and its punctuation wrap anywhere.
bool endsWord(char32_t code)
{
    return isBlank(code) || code >= 0x2E80;
}

float widthOf(const Letter& letter)
{
    // Control characters such as the line break take no room.
    return letter.code < U' ' ? 0 : font::advance(letter.code) * letter.size;
}

// A range of letters without its end; a line break belongs to the line that it closes.
struct Line {
    std::size_t begin;
    std::size_t end;
};

struct Wrapped {
    std::vector<Line> lines;
    bool splitsWord = false;
};

// Fills each line as far as it goes. On overflow it returns to the start of the current word,
// whose letters are then measured again on the next line.
Wrapped wrap(const std::vector<Letter>& letters, float boxWidth)
{
    Wrapped wrapped;
    std::size_t begin = 0;
    std::size_t wordStart = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size();) {
        const char32_t code = letters[i].code;
        width += widthOf(letters[i]);
        // Blanks may hang over the edge. A line takes at least one letter however narrow the box
        // is, or the loop would never advance.
        const bool overflows = width > boxWidth && !isBlank(code) && i > begin;
        if (code == U'\n' || overflows) {
            // No word has ended on this line yet, so the break falls inside one.
            wrapped.splitsWord |= overflows && wordStart == begin;
            // With room for four equal letters, "to be" overflows at the e; wordStart is 3, so the
            // line is "to " and the next one begins at the b.
            const std::size_t end = !overflows ? i + 1 : wordStart > begin ? wordStart : i;
            wrapped.lines.push_back({begin, end});
            i = begin = wordStart = end;
            width = 0;
        } else if (++i; endsWord(code)) {
            wordStart = i;
        }
    }
    // Added even when empty, so that an empty text, or one that ends in a line break, still has a
    // line for the caret.
    wrapped.lines.push_back({begin, letters.size()});
    return wrapped;
}

/// Places the letters downwards from y = 0.
TypesetText place(const std::vector<Letter>& letters, const std::vector<Line>& lines, const TextStyle& style,
                  float boxWidth)
{
    TypesetText set;
    for (const Line& line : lines) {
        // An empty line is as high as the style's size, any other as its largest letter.
        float size = line.begin == line.end ? style.size : 0;
        float pen = 0;
        float inkWidth = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            size = std::max(size, letters[i].size);
            pen += widthOf(letters[i]);
            // Ends at the last visible letter, so trailing blanks do not shift centred or
            // right-aligned lines.
            inkWidth = isBlank(letters[i].code) ? inkWidth : pen;
        }
        pen = style.align == Align::Left     ? -boxWidth / 2
              : style.align == Align::Centre ? -inkWidth / 2
                                             : boxWidth / 2 - inkWidth;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!isBlank(letters[i].code))
                set.letters.emplace_back(letters[i]).pen = {pen, -set.height - size * kBaselineDrop};
            // Blanks are not kept as letters but still move the pen, so the caret stands behind
            // them.
            pen += widthOf(letters[i]);
        }
        // Every line overwrites it, which leaves the caret at the end of the last one.
        set.caret = {{pen, -set.height - size * kLineHeight}, {pen, -set.height}};
        set.height += size * kLineHeight;
    }
    return set;
}

/// Even sizes only, so that few different glyphs are ever drawn.
float shrunk(float size, float shrink)
{
    // 30 shrunk by 0.93 is 27.9, half of that rounds to 14, and the size is 28. At full size too,
    // an odd 25 becomes 26.
    return std::clamp(2 * std::round(size * shrink / 2), kSmallestSize, kLargestSize);
}

} // namespace

TypesetText typeset(std::string_view text, const TextStyle& style, Vec2 box)
{
    const std::vector<Letter> fullSize = readLetters(text, style);
    TypesetText set;
    float shrink = 1;
    while (true) {
        // Starts from the full sizes each round, so that rounding does not add up.
        std::vector<Letter> letters = fullSize;
        for (Letter& letter : letters)
            letter.size = shrunk(letter.size, shrink);
        const Wrapped wrapped = wrap(letters, box.x);
        set = place(letters, wrapped.lines, style, box.x);

        // A single line may use the space that would separate it from its neighbours.
        const float needed = wrapped.lines.size() == 1 ? set.height / kLineHeight : set.height;
        // In a box of limited height a split word asks for smaller text, until the eighth step
        // brings the shrink to about 0.56. A box of endless height accepts the split at once.
        const bool splitsTooSoon = wrapped.splitsWord && shrink > kShrinkBeforeSplitting && box.y < kEndless;
        // The last test ends the loop even if the text still does not fit, after 17 steps at the
        // latest.
        if ((needed <= box.y + 1 && !splitsTooSoon) || shrink < kSmallestShrink)
            break;
        shrink *= kShrinkStep;
    }
    set.weight = std::round(style.weight * shrink);
    set.outline = set.weight + std::round(style.outline * shrink);

    // The lines run from 0 down to -height, so half the height centres them on 0.
    const Vec2 lift(0, set.height / 2);
    for (Letter& letter : set.letters)
        letter.pen += lift;
    set.caret = {set.caret.min + lift, set.caret.max + lift};
    return set;
}

} // namespace engine

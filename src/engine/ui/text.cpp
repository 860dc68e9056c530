/*
 * Typesets a string for its rectangle and paints the letters in up to three layers. Painting, the
 * caret and the height all ask typesetIn, which keeps its last result and works it out again only
 * after a change of text, style or box. Letters and caret are placed from the centre of the
 * rectangle.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/font.hpp"

namespace engine {

Text::Text(std::string text, const TextStyle& textStyle, Color textColor)
    : style(textStyle), text_(std::move(text))
{
    color = textColor;
}

void Text::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    // typesetIn compares only box and style, so a new text has to drop the old result here.
    typeset_.reset();
}

const TypesetText& Text::typesetIn(Vec2 box) const
{
    // The height does not limit growing text. Setting it to one value also lets fitHeight and
    // paint share a result.
    if (growsToFit)
        box.y = kEndless;
    if (!typeset_ || typesetBox_ != box || typesetStyle_ != style) {
        typeset_ = typeset(text_, style, box);
        typesetBox_ = box;
        typesetStyle_ = style;
    }
    // The reference holds only until the text is set or typeset again.
    return *typeset_;
}

void Text::fitHeight()
{
    object().size.y = typesetIn({object().rect().size().x, kEndless}).height;
}

void Text::onLateFrame()
{
    if (growsToFit)
        fitHeight();
}

Rect Text::caret() const
{
    const Rect rect = object().rect();
    const Rect caret = typesetIn(rect.size()).caret;
    return {caret.min + rect.centre(), caret.max + rect.centre()};
}

void Text::paint(const Painter& painter) const
{
    const TypesetText& set = typesetIn(painter.rect.size());
    const auto paintLetters = [&](float outline, float drop, const auto& colorOf) {
        for (const Letter& letter : set.letters) {
            const font::Glyph& glyph = font::glyph(letter.code, letter.size, outline);
            const Vec2 corner = painter.rect.centre() + letter.pen + glyph.offset - Vec2(0, drop);
            painter.paint(&glyph, {corner, corner + glyph.size}, colorOf(letter));
        }
    };
    const float alpha = std::min(color.a, 1.0F);
    const auto outlined = [&](const Letter&) { return outlineColor.withAlpha(outlineColor.a * alpha); };
    // From back to front: shadow, outline, letters.
    if (shadowDrop > 0)
        paintLetters(set.outline, shadowDrop, outlined);
    // An outline no heavier than the letters would be hidden behind them.
    if (set.outline > set.weight)
        paintLetters(set.outline, 0, outlined);
    // A colour tag replaces the colour but still fades with the text: 0.5 in the tag and 0.5 in
    // the text give 0.25.
    paintLetters(set.weight, 0, [&](const Letter& letter) {
        return letter.color ? letter.color->withAlpha(letter.color->a * alpha) : color;
    });
}

} // namespace engine

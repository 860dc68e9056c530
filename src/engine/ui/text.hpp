#pragma once

#include "engine/ui/graphic.hpp"
#include "engine/ui/typesetting.hpp"

#include <optional>

namespace engine {

/// Shows UTF-8 text in its rectangle. Text that does not fit is set smaller until it does.
class Text : public Graphic {
public:
    Text() = default;
    Text(std::string text, const TextStyle& textStyle, Color textColor);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// Makes the object as high as the text needs at its full size.
    void fitHeight();
    /// Where the next character would go: a box of no width, as high as the line.
    Rect caret() const;

    void paint(const Painter& painter) const override;

    TextStyle style;
    Color outlineColor = kClear; ///< of style.outline
    float shadowDrop = 0;        ///< a second outline, this far below the first
    bool growsToFit = false;     ///< keeps calling fitHeight

protected:
    void onLateFrame() override;

private:
    const TypesetText& typesetIn(Vec2 box) const;

    std::string text_;
    mutable std::optional<TypesetText> typeset_;
    mutable TextStyle typesetStyle_;
    mutable Vec2 typesetBox_{0};
};

} // namespace engine

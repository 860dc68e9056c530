#pragma once

#include "engine/scene/node.hpp"
#include "templates/theme.hpp"

/// The trees of objects that the game is built from. These are the pieces that all of them share; each takes
/// its object's name first, and pictures by their name without "Image/".
namespace tumblor::templates {

using engine::Color;
using engine::Node;
using Nodes = std::initializer_list<Node>;
namespace edge = engine::edge;

/// What a label says: a text as it stands, or a word.
struct Caption {
    Caption(const char* fixed = "") : text(fixed) {}
    Caption(std::string fixed) : text(std::move(fixed)) {}

    std::string text;
    bool isWord = false;
};

/// The screen text of that key in the player's language; it follows when the language is switched.
Caption word(std::string key);

/// At the picture's own size. Without a picture it is empty until a behaviour gives it one.
Node image(std::string_view name, std::string_view picture = "", Color tint = engine::kWhite);
/// A square picture at the given size.
Node icon(std::string_view name, std::string_view picture, float side, Color tint = engine::kWhite);
/// A rectangle of plain colour with rounded corners.
Node box(std::string_view name, Color color, float width = 0, float height = 0,
         float radius = theme::kCornerRadius);
/// The same with fully round ends.
Node pill(std::string_view name, Color color, float width, float height);
/// A white card with a lip.
Node card(std::string_view name, float width, float height);

/// Text in a box; it is set smaller where it would not fit. Without a height the box holds one line.
Node label(std::string_view name, const Caption& caption, const theme::Type& type,
           float width = theme::kContentWidth, float height = 0);
/// Text that grows downwards as far as it needs.
Node paragraph(std::string_view name, const Caption& caption, const theme::Type& type,
               float width = theme::kContentWidth);

/// A chunky button with nothing on it yet. Its face's centre lies kFaceLift above its own.
Node blankButton(std::string_view name, const theme::Finish& finish, float width = theme::kButtonWidth,
                 float height = theme::kButtonHeight);
constexpr float kFaceLift = 7;
/// With the label "Text" and, when one is named, a white glyph in front of it.
Node button(std::string_view name, const theme::Finish& finish, const Caption& caption,
            std::string_view glyph = "", float width = theme::kButtonWidth,
            float height = theme::kButtonHeight);
/// A small one with only a glyph.
Node roundButton(std::string_view name, const theme::Finish& finish, std::string_view glyph);
/// The cross on the top right corner of a card.
Node closeButton(std::string_view name);
/// Only the label "Text", for the choice that should not stand out.
Node quietButton(std::string_view name, const Caption& caption, const theme::Type& type,
                 float width = theme::kButtonWidth);
/// Gives a button its click, where what it does makes no sound of its own.
Node clicking(const Node& button);

/// A groove `name` holding the filled image `fillName`, which starts empty.
Node bar(std::string_view name, std::string_view fillName, Color color, float width, float height = 52);
/// A balance: the picture "icon" and the label `numberName` on a dark pill.
Node counter(std::string_view name, std::string_view picture, std::string_view numberName, float width = 320);
/// The ribbon "titleBg" with the label "title", across the top edge of its parent.
Node title(const Caption& caption, const theme::Finish& finish = theme::kRibbon, float width = 820);

/// These keep their visible children in order and take the size that those need.
Node column(std::string_view name, Nodes children, float gap = theme::kGap);
Node row(std::string_view name, Nodes children, float gap = theme::kGap);
Node grid(std::string_view name, int columns, float gap = theme::kGap);
/// "Scroll View/Viewport/Content": items go into Content, in rows of `columns`.
Node scrollList(int columns, float gap = theme::kGap, Nodes items = {});
/// A packaged text on a sunken page that scrolls, filling a card below its title.
Node document(std::string_view resource);

/// Slowly turning rays of light, to put behind a prize.
Node rays(float side, Color color = theme::kCoin);
/// Wraps something in an object of its size that swells and shrinks, or floats up and down.
Node pulsing(const Node& inner);
Node floating(const Node& inner);
/// Stars that twinkle along the sides of an area of that size.
Node sparkles(float width, float height);
/// Makes the node itself spring up, or fade in, whenever it is shown.
Node poppingIn(const Node& node, float delay = 0);
Node fadingIn(const Node& node, float delay = 0);

/// Covers the screen and keeps taps from what lies beneath. It dims that too, as far as "main" has grown.
Node shade(const Node& main, Color color = theme::kShade);
/// Covers the screen and keeps taps from what lies beneath, without dimming it.
Node sheet(const Node& main);

/// A pop-up whose "main" is a card of that height over the dimmed game.
template <class Behaviour>
Node popup(float height, Nodes content)
{
    return shade(card("main", theme::kCardWidth, height).holding(content)).template with<Behaviour>();
}

/// A pop-up whose "main" covers the screen, so that its content floats freely over the dimmed game.
template <class Behaviour>
Node popup(Nodes content)
{
    return shade(Node("main", content).fill()).template with<Behaviour>();
}

} // namespace tumblor::templates

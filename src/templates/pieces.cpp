/*
 * Builds the shared interface pieces, the larger out of the smaller: image() underlies icons,
 * boxes, cards and buttons, and these make up bars, counters, titles and pop-ups. Each function
 * returns a Node on which further calls are chained; `with` adds a behaviour, and `adjust` changes
 * one that must already be there. Movement comes from clips: looping() wraps a node to repeat one,
 * while Entrance plays one on the node itself each time it is enabled. Shade does the only drawing
 * of its own, following the size and position of the pop-up.
 */
#include "templates/pieces.hpp"

#include "engine/scene/clip.hpp"
#include "engine/system/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "foundation/language/sub_word.hpp"
#include "game/shell/sound_contrl.hpp"

namespace tumblor::templates {
namespace {

using namespace engine;

constexpr float kLineBox = 1.3F; ///< the height of a one-line label, in text sizes
// Kept free at both ends of a button, outside the glyph and the label.
constexpr float kButtonMargin = 36;

/// Fades in and out with the pop-up in front of it.
class Shade : public Graphic {
public:
    explicit Shade(Color dim) { color = dim; }

    void paint(const Painter& painter) const override
    {
        // The whole screen, also while the panel slides.
        const Painter onScreen{painter.quads, Mat4(1), kScreenRect, painter.clip, painter.alpha};
        // How far the panel has moved on each axis, as a share of the screen. The resting position
        // has to be the origin, since any offset counts as sliding.
        const Vec3 slid = glm::abs(object().position) / Vec3(kScreenSize, 1);
        // The larger of the two shares counts. With "main" at full scale and the panel a quarter
        // of the screen away, presence is 1 * (1 - 0.25) = 0.75, so a colour of alpha 0.6 is
        // painted at 0.45.
        const float presence = part("main").scale.x * (1 - std::max(slid.x, slid.y));
        onScreen.paint(nullptr, kScreenRect, color.withAlpha(color.a * presence));
    }
};

/// Plays its one track whenever its object is shown.
class Entrance : public ClipPlayer {
public:
    explicit Entrance(const Track& track) : ClipPlayer(Clip{"enter", {track}}) {}

protected:
    // The name must match that of the clip made in the constructor.
    void onEnable() override { play("enter"); }
};

// Uses two wrappers: the middle node is animated, and the outer one stays still, so callers can
// place or anchor the result without the clip overwriting it. The size is read from `inner` here,
// once, so `inner` needs its final size before the call.
Node looping(const Node& inner, Channel channel, float from, float to, float seconds)
{
    const Object& shown = inner.object();
    // The first and last keys are equal, so the loop restarts without a jump. pulsing() goes from
    // 1 to 1.06 at 0.6 seconds and is back at 1 after 1.2.
    const Track track{
        "", channel, {{0, from}, {seconds / 2, to, Ease::InOutSine}, {seconds, from, Ease::InOutSine}}};
    return Node("", {Node("", {inner}).with<ClipPlayer>(Clip{"loop", {track}, true})})
        .size(shown.size.x, shown.size.y);
}

} // namespace

Caption word(std::string key)
{
    Caption caption(std::move(key));
    // label() reads this flag and adds a SubWord with the key; without it the key would simply be
    // shown as text.
    caption.isWord = true;
    return caption;
}

Node image(std::string_view name, std::string_view picture, Color tint)
{
    const Sprite sprite = Sprite::find(std::string("Image/").append(picture));
    // A misspelt name stops the building of the tree here, instead of leaving a blank. An empty
    // name is let through, for pictures that are set later.
    if (!sprite && !picture.empty())
        throw std::runtime_error("no picture named " + std::string(picture));
    return Node(name).size(sprite.size().x, sprite.size().y).with<Image>(sprite, tint);
}

Node icon(std::string_view name, std::string_view picture, float side, Color tint)
{
    return image(name, picture, tint).size(side, side);
}

Node box(std::string_view name, Color color, float width, float height, float radius)
{
    // The corners scale with the radius asked for: theme::kCornerRadius gives 1, and twice that
    // gives 2.
    return image(name, "round", color).size(width, height).adjust<Image>([radius](Image& shape) {
        shape.borderScale = radius / theme::kCornerRadius;
    });
}

Node pill(std::string_view name, Color color, float width, float height)
{
    return box(name, color, width, height, height);
}

Node card(std::string_view name, float width, float height)
{
    return image(name, "card").size(width, height);
}

Node label(std::string_view name, const Caption& caption, const theme::Type& type, float width, float height)
{
    // Without a height the box follows the text size: a size of 46 gives 46 * 1.3 = 59.8.
    const Node node = Node(name).size(width, height > 0 ? height : type.style.size * kLineBox);
    auto& text = node.object().add<Text>(caption.text, type.style, type.color);
    text.outlineColor = type.outlineColor;
    text.shadowDrop = type.shadowDrop;
    return caption.isWord ? node.with<SubWord>(caption.text) : node;
}

Node paragraph(std::string_view name, const Caption& caption, const theme::Type& type, float width)
{
    // The one-line height from label() is only the starting size here.
    return label(name, caption, type, width).adjust<Text>([](Text& text) { text.growsToFit = true; });
}

Node blankButton(std::string_view name, const theme::Finish& finish, float width, float height)
{
    return image(name, finish.picture).size(width, height).with<Button>();
}

Node button(std::string_view name, const theme::Finish& finish, const Caption& caption,
            std::string_view glyph, float width, float height)
{
    const Node blank = blankButton(name, finish, width, height);
    // The glyph is half as high as the button, and the label gets what is left. At 440 by 140 the
    // glyph is 70 wide and centred 36 + 35 = 71 from the left. The label is 440 - 72 - 70 = 298
    // wide and moved right by 35, so it runs from 106, where the glyph ends, to 404, the right
    // margin. Without a glyph the side is 0 and the label is centred.
    const float glyphSide = glyph.empty() ? 0 : height / 2;
    if (!glyph.empty())
        blank.holding({icon("Icon", glyph, glyphSide)
                           .anchor(edge::kLeft)
                           .at(kButtonMargin + glyphSide / 2, kFaceLift)});
    // Low buttons get smaller text: a height of 100 allows at most 38, however large kAction is.
    const theme::Type type =
        theme::kAction.edged(finish.edge).sized(std::min(theme::kAction.style.size, height * 0.38F));
    return blank.holding(
        {label("Text", caption, type, width - 2 * kButtonMargin - glyphSide).at(glyphSide / 2, kFaceLift)});
}

Node roundButton(std::string_view name, const theme::Finish& finish, std::string_view glyph)
{
    return blankButton(name, finish, theme::kRoundButton, theme::kRoundButton + kFaceLift)
        .holding({icon("Icon", glyph, 64).at(0, kFaceLift)});
}

Node closeButton(std::string_view name)
{
    return roundButton(name, theme::kDanger, "glyph_close").anchor(edge::kTopRight).at(-14, -14);
}

Node quietButton(std::string_view name, const Caption& caption, const theme::Type& type, float width)
{
    return Node(name, {label("Text", caption, type, width)}).size(width, 100).with<Button>();
}

Node clicking(const Node& button)
{
    // Needs a node that already has its Button. The sound is added to onTap beside the other
    // handlers, so use this once per button.
    return button.adjust<Button>(
        [](Button& tapped) { tapped.onTap.add([] { SoundContrl::playEffect("putup"); }); });
}

Node bar(std::string_view name, std::string_view fillName, Color color, float width, float height)
{
    // Groove and fill share the same corner scale, so it is set in one place for both.
    const auto rounded = [](Image& shape) { shape.borderScale = 2; };
    const auto empty = [](Image& shape) { shape.fill = 0; };
    // The fill is inset by an eighth of the height: at the default 52 that is 6.5 on each side,
    // leaving a fill 39 high.
    return image(name, "bar_back")
        .size(width, height)
        .adjust<Image>(rounded)
        .holding({
            image(fillName, "bar_fill", color).fill(height / 8).adjust<Image>(rounded).adjust<Image>(empty),
        });
}

Node counter(std::string_view name, std::string_view picture, std::string_view numberName, float width)
{
    // The icon is larger than the pill and sticks out of its left end. At the default width of 320
    // it reaches to 24 + 48 = 72, and the label, 210 wide, starts at 160 + 28 - 105 = 83.
    return pill(name, theme::kNight.withAlpha(0.5F), width, 76)
        .holding({
            icon("icon", picture, 96).anchor(edge::kLeft).at(24, 0),
            label(numberName, "0", theme::kLight.sized(46), width - 110).at(28, 0),
        });
}

Node title(const Caption& caption, const theme::Finish& finish, float width)
{
    // Kept free of text at each end of the ribbon; the default width of 820 leaves 640 for the
    // label.
    constexpr float kTailWidth = 90;
    return image("titleBg", finish.picture)
        .size(width, 170)
        .anchor(edge::kTop)
        .at(0, -6)
        .holding({
            label("title", caption, theme::kTitle.edged(finish.edge), width - 2 * kTailWidth).at(0, 22),
        });
}

Node column(std::string_view name, Nodes children, float gap)
{
    return grid(name, 1, gap).holding(children);
}

Node row(std::string_view name, Nodes children, float gap)
{
    return grid(name, Layout::kOneRow, gap).holding(children);
}

Node grid(std::string_view name, int columns, float gap)
{
    return Node(name).with<Layout>(columns, gap);
}

Node scrollList(int columns, float gap, Nodes items)
{
    // Anchor and pivot are both at the top, so the content grows downwards as items are added and
    // the first row stays put.
    const Node content =
        Node("Content", items).anchor(edge::kTop).pivot(edge::kTop).with<Layout>(columns, gap, gap);
    return Node("Scroll View", {Node("Viewport", {content}).fill().with<Mask>()}).with<ScrollView>();
}

Node document(std::string_view resource)
{
    // The text goes in as a fixed caption, so no SubWord is attached to it.
    const Node text = paragraph("contextDesc", resources::read(resource), theme::kNote.sized(36).left(), 740);
    return box("page", theme::kWell)
        .fill(44, 110, 44, 60)
        .holding({scrollList(1, theme::kGap, {text}).fill(0, 8, 0, 8)});
}

Node rays(float side, Color color)
{
    // A whole turn ends at the angle where it began, so the loop shows no jump.
    const Clip turning{"turn", {{"", Channel::Angle, {{0, 0}, {24, -360}}}}, true};
    return icon("rays", "rays", side, color).with<ClipPlayer>(turning);
}

Node pulsing(const Node& inner)
{
    return looping(inner, Channel::Scale, 1, 1.06F, 1.2F);
}

Node floating(const Node& inner)
{
    return looping(inner, Channel::Y, -12, 12, 1.6F);
}

Node sparkles(float width, float height)
{
    struct Star {
        Vec2 place;
        float side;
        float seconds;
    };
    // Places are fractions of the area, used as anchors, so the stars keep to its sides at any
    // size. The periods differ, so that they do not twinkle in step.
    constexpr Star kStars[] = {
        {{0.04F, 0.85F}, 72, 1.3F}, {{0.97F, 0.95F}, 52, 1.7F}, {{0, 0.2F}, 44, 1.9F}, {{1, 0.3F}, 80, 1.1F}};
    const Node area = Node("sparkles").size(width, height);
    for (const Star& star : kStars) {
        const Node look = icon("sparkle", "sparkle", star.side);
        area.holding({looping(look, Channel::Scale, 1, 0.35F, star.seconds).anchor(star.place)});
    }
    return area;
}

Node poppingIn(const Node& node, float delay)
{
    // The delay shifts both keys: with 0.2 the scale is 0 at 0.2 seconds and 1 at 0.5. The clip
    // drives the node's own scale, so a lasting scale of another value would be lost.
    return node.with<Entrance>(Track{"", Channel::Scale, {{delay, 0}, {delay + 0.3F, 1, Ease::OutBack}}});
}

Node fadingIn(const Node& node, float delay)
{
    return node.with<Entrance>(Track{"", Channel::Alpha, {{delay, 0}, {delay + 0.25F, 1}}});
}

Node shade(const Node& main, Color color)
{
    // The node passed in must be named "main", because Shade looks it up by that name when
    // painting.
    return sheet(main).with<Shade>(color);
}

Node sheet(const Node& main)
{
    return Node("", {main}).fill().with<PointerHandler>();
}

} // namespace tumblor::templates

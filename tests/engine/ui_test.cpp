/*
 * Builds small scenes of interface nodes, feeds them pointer, wheel and key input, and checks what
 * the widgets make of it; typesetting and text conversion are tested directly, without a scene. A
 * test passes its nodes to show, which puts them on a canvas and runs a frame, and then calls tap
 * or drag. Buttons made here report to one shared list of names, so a test has to begin with that
 * list empty.
 */
#include "engine/scene/scene.hpp"
#include "engine/system/utf8.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>

#include <set>

namespace engine {
namespace {

using namespace tumblor::test;
using testing::ElementsAre;
using testing::IsEmpty;

// Names in the order of the taps. The first test empties it with std::exchange in order to check a
// second round.
std::vector<std::string> tapped;

Node button(const std::string& name)
{
    return Node(name).size(200, 200).with<Button>().adjust<Button>(
        [name](Button& made) { made.onTap.add([name] { tapped.push_back(name); }); });
}

Object& show(std::initializer_list<Node> content)
{
    Object& sheet = scene::add(Node("sheet", content).with<Canvas>());
    // One frame passes before a test sends any input to the new content.
    runFrames(1);
    return sheet;
}

void drag(Vec2 from, Vec2 to)
{
    input::press({0, from});
    // Going from -100 to 100, the pointer moves to -50, 0 and 100 before it is released.
    for (const float share : {0.25F, 0.5F, 1.0F})
        input::move({0, from + (to - from) * share});
    input::release({0, to});
}

void tap(Vec2 point)
{
    drag(point, point);
}

TEST(Input, ATapReachesOnlyTheTopButtonThatItBeginsAndEndsOn)
{
    Object& sheet =
        show({button("under"), button("over").at(100, 0), button("corner").anchor(edge::kTopRight)});
    // The first button covers x from -100 to 100 and the second, drawn over it, 0 to 200. So 50
    // lies on both and goes to the upper one, -50 only on the lower, and 199 just inside the upper
    // one's edge. The final drag starts on one and ends on the other, which counts for neither.
    tap({50, 0});
    tap({-50, 0});
    tap({530, 950});
    tap({199, 0});
    drag({-50, 0}, {150, 0});
    EXPECT_THAT(std::exchange(tapped, {}), ElementsAre("over", "under", "corner", "over"));

    // A locked button still covers what is below it: the tap is swallowed, and the lower button
    // does not even react to the press.
    sheet.part("over").locked = true;
    tap({50, 0});
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_EQ(sheet.part("under").scale, Vec3(1));
}

TEST(Input, AListScrollsByDragAndWheelWithinItsContentAndClipsTaps)
{
    const Node content = Node("Content", {button("a"), button("b"), button("c")});
    content.anchor(edge::kTop).pivot(edge::kTop).with<Layout>(1, 0);
    show({Node("list", {content}).size(400, 300).with<Mask>().with<ScrollView>()});
    // A reference to the live position, so each check reads the current value.
    const float& offset = content.object().position.y;

    // The list shows y from -150 to 150. This point lies on the second button, but in the part
    // that is clipped away.
    tap({0, -200});
    drag({0, -100}, {0, 100});
    EXPECT_THAT(tapped, IsEmpty());
    // The pointer's first move, to -50, only starts the drag; from there to 100 makes 150.
    EXPECT_EQ(offset, 150);

    input::turnWheel({0, 0}, -20);
    runSeconds(2);
    // Three buttons of 200 in a window of 300 leave 300 to scroll, however far the wheel is
    // turned. The third button then covers y from 50 to -150.
    EXPECT_EQ(offset, 300);
    tap({0, -100});
    EXPECT_THAT(tapped, ElementsAre("c"));
}

TEST(Input, OneToggleOfAGroupIsOn)
{
    const auto toggle = [](const char* name, float x) {
        return Node(name).size(90, 90).at(x, 0).with<Toggle>();
    };
    const Object& sheet = show({Node("group", {toggle("a", 0), toggle("b", 100)}).with<ToggleGroup>()});
    tap({0, 0});
    tap({100, 0});
    // Tapping the toggle that is already on must not leave the group with none.
    tap({100, 0});
    EXPECT_FALSE(sheet.part<Toggle>("a").isOn());
    EXPECT_TRUE(sheet.part<Toggle>("b").isOn());
}

TEST(Input, AFieldTakesAllButControlCharactersAndErasesWholeCharacters)
{
    const Node field("field", {Node("Text").size(500, 80).with<Text>(), Node("Placeholder"), Node("Caret")});
    const auto& typed = show({field.with<InputField>()}).part<InputField>("field");
    input::type("é\n中😀xyz");
    EXPECT_EQ(typed.text(), "é中😀xyz");
    // Four erasures take z, y, x and the emoji, whose four bytes go as one character.
    for (int erased = 0; erased < 4; ++erased)
        input::pressKey(U'\b');
    EXPECT_EQ(typed.text(), "é中");
    EXPECT_FALSE(field.object().part("Placeholder").isVisible());
}

// Counts distinct baselines, which relies on the letters of a line sharing exactly the same
// height.
std::size_t linesOf(const TypesetText& set)
{
    std::set<float> baselines;
    for (const Letter& letter : set.letters)
        baselines.insert(letter.pen.y);
    return baselines.size();
}

TEST(Typesetting, WrapsAndShrinksToStayInItsBox)
{
    const std::string sentence = "Leave a review to help us improve the game";
    // The same sentence fits on one line, wraps in a narrower box, and shrinks to one line where
    // the box is too low for two. The Chinese text wraps although it has no spaces.
    for (const auto& [text, box, lines] :
         {std::tuple(sentence, Vec2(1000, 52), 1U), std::tuple(sentence, Vec2(500, 200), 2U),
          std::tuple(sentence, Vec2(500, 40), 1U),
          std::tuple(std::string("一二三四五六"), Vec2(130, 200), 2U),
          std::tuple(std::string("a\nb\nc"), Vec2(500, 200), 3U)}) {
        const TypesetText set = typeset(text, {}, box);
        EXPECT_EQ(linesOf(set), lines) << text;
        for (const Letter& letter : set.letters) {
            // Positions count from the middle of the box. The small allowance on the right is for
            // rounding.
            EXPECT_GE(letter.pen.x, -box.x / 2) << text;
            EXPECT_LE(letter.pen.x + font::advance(letter.code) * letter.size, box.x / 2 + 0.01) << text;
        }
    }
}

TEST(Typesetting, ObeysOnlyWellFormedTagsInRichText)
{
    const char* text = "a<size=60><color=#FF0000>b</color></size>c<d>";
    const std::vector<Letter> letters = typeset(text, {}, {2000, 100}).letters;
    // The letters are a, b, c and the three characters of "<d>", which is no known tag and stays
    // as text.
    ASSERT_EQ(letters.size(), 6U);
    EXPECT_EQ(letters[1].size, 60);
    EXPECT_EQ(letters[1].color, Color::rgb(0xFF0000));
    EXPECT_EQ(letters[2].size, 40);
    EXPECT_FALSE(letters[2].color);
    // With rich text off the tags are letters too, and as the text is ASCII, bytes and letters are
    // equal in number.
    EXPECT_EQ(typeset(text, {.rich = false}, {2000, 100}).letters.size(), std::string_view(text).size());
    EXPECT_LE(typeset("<size=99999999>a", {}, {1e6, kEndless}).letters.at(0).size, 400);
}

TEST(Utf8, CrossesToUtf16AndReplacesWhatIsMalformed)
{
    EXPECT_EQ(utf8::toUtf16("aé中😀"), u"aé中😀");
    EXPECT_EQ(utf8::fromUtf16(u"aé中😀"), "aé中😀");
    // In turn an overlong zero, an encoded surrogate and a character cut short after two of its
    // three bytes. Each sequence gives one replacement, not one for each byte.
    EXPECT_EQ(utf8::decode("\xC0\x80|\xED\xA0\x80|\xE4\xB8"), U"\uFFFD|\uFFFD|\uFFFD");
    EXPECT_EQ(utf8::fromUtf16(std::u16string(1, char16_t{0xD800})), "\uFFFD");
}

} // namespace
} // namespace engine

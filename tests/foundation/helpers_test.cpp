/*
 * Runs the small helpers for scene objects, collections, rectangles, colours and strings. The
 * scene cases build a little tree of nodes and then look up, list, place and turn objects in it.
 * Helpers with similar names in TransfromUtility and Tools are compared on the same tree, since
 * they differ in detail. Where a lookup fails, the captured log shows that the helper complained
 * instead of throwing.
 */
#include "engine/scene/scene.hpp"
#include "foundation/helpers/bool_utility.hpp"
#include "foundation/helpers/color_utilit.hpp"
#include "foundation/helpers/get_sprite.hpp"
#include "foundation/helpers/mono_utility.hpp"
#include "foundation/helpers/records.hpp"
#include "foundation/helpers/string_utility.hpp"
#include "foundation/helpers/transfrom_utility.hpp"
#include "support/captured_log.hpp"

#include <gmock/gmock.h>

#include <map>

namespace tumblor {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

// Has no content; it only tells the nodes that carry it from those that don't.
struct Mark : Component {};

TEST(SceneHelpers, FindDirectChildrenFirstAndHiddenOnesToo)
{
    // Two nodes are called x: a plain one inside a, and a marked one directly under the root. A
    // depth-first search would meet the plain one first.
    const Object& root = scene::add(
        Node("root", {Node("a", {Node("x"), Node("deep").with<Mark>().hidden()}), Node("x").with<Mark>()}));
    const Mark* deep = TransfromUtility::GetChild<Mark>(&root, "deep");
    ASSERT_TRUE(deep);
    // With a root given, the path leaves out the root's own name; without one, it starts with it.
    EXPECT_EQ(TransfromUtility::GetPath(&deep->object(), &root), "a/deep");
    EXPECT_EQ(TransfromUtility::GetPath(Tools::GetChild(root, "x")), "root/x");
    EXPECT_EQ(Tools::GetChild(deep->object(), "x"), nullptr);

    std::vector<Mark*> marks;
    TransfromUtility::FindAllChildToList(root, marks);
    EXPECT_THAT(marks, ElementsAre(deep, Tools::GetChild<Mark>(root, "x")));
    // This list has one place for each direct child, with null for a, which has no Mark of its
    // own. The Tools version below fills that place too.
    EXPECT_THAT(TransfromUtility::GetArray<Mark>(root), ElementsAre(nullptr, marks[1]));
    EXPECT_THAT(Tools::GetArray<Mark>(root), ElementsAre(testing::NotNull(), marks[1]));
    EXPECT_EQ(&MonoUtility::Instance(), &MonoUtility::Instance());
}

TEST(SceneHelpers, ComplainAboutWhatIsMissing)
{
    const test::CapturedLog log;
    Object& root = scene::create("root");
    EXPECT_FALSE(TransfromUtility::GetChild(nullptr, "x"));
    EXPECT_FALSE(TransfromUtility::GetChild(&root, ""));
    EXPECT_FALSE(TransfromUtility::GetChild<Mark>(&root, "x"));
    EXPECT_FALSE(GetSprite::GetAtlasSprite("Image", "absent"));
    // The null comes before the root, and the root stays active, so objects after a null are not
    // switched.
    SceneObjectUtility::SetActive(false, {nullptr, &root});
    EXPECT_TRUE(root.isActive());
    EXPECT_THAT(log.errors(), testing::SizeIs(5));
}

TEST(SceneHelpers, PlaceAndTurnInTheWorldUnderATurnedParent)
{
    Object& parent = scene::add(Node("parent").at(5, 0).turned(Vec3(0, 90, 30)));
    Object& child = TransfromUtility::CreateChild(parent);
    SceneObjectUtility::SetWorld(&child, {.position = {1, 2, 3}});
    // The first argument is a direction, not a point. It has length 3, so the point 3 ahead of the
    // child is (1, 2, 3) + (-2, 1, 2) = (-1, 3, 5).
    TransfromUtility::LookAtTarget({-2, 1, 2}, child, 1);
    const Vec3 ahead = transformPoint(child.worldMatrix(), {0, 0, 3});
    EXPECT_NEAR(ahead.x, -1, 1e-4);
    EXPECT_NEAR(ahead.y, 3, 1e-4);
    EXPECT_NEAR(ahead.z, 5, 1e-4);
}

TEST(CollectionHelpers, AShuffleMovesEveryElement)
{
    const std::vector list{0, 1, 2, 3, 4};
    // A plain shuffle of five leaves no element in place in 44 of 120 cases, so one round would
    // prove little.
    for (int round = 0; round < 20; ++round) {
        const auto picks = Tools::GetRandomChilds(list, list.size());
        EXPECT_THAT(picks, testing::Pointwise(testing::Ne(), list));
        EXPECT_TRUE(Tools::ListEquals(list, picks));
    }
    // With two elements the only order that moves both is 2, 1, so the first pick is certain.
    EXPECT_THAT(Tools::GetRandomChilds(std::array{1, 2}, 1), ElementsAre(2));
    EXPECT_ANY_THROW(Tools::GetRandomChilds(list, 6));
}

TEST(CollectionHelpers, MapsAreOverwrittenOnlyWhenAsked)
{
    std::map<int, char> map{{1, 'a'}};
    Tools::AddRange(map, {{1, 'x'}, {2, 'b'}}, false);
    Tools::AddRange(map, {{2, 'y'}}, true);
    EXPECT_THAT(map, ElementsAre(Pair(1, 'a'), Pair(2, 'y')));
    EXPECT_THAT(Tools::ToList(map), ElementsAre(1, 2));
    EXPECT_FALSE(Tools::TryGet(map, 3));
}

TEST(SmallHelpers, RectanglesAndColours)
{
    // The corners of a rectangle may come in either order; here the first one is given from its
    // far corner.
    EXPECT_TRUE(BoolUtility::Intersect({{2, 2}, {0, 0}}, {{1, 1}, {3, 3}}));
    EXPECT_FALSE(BoolUtility::Intersect({{2, 2}, {0, 0}}, {{3, 1}, {4, 3}}));
    EXPECT_EQ(ColorUtilit::ColorToHex(ColorUtilit::HexToColor("f9505a80")), "F9505A80");
    EXPECT_EQ(ColorUtilit::HexToColor(""), kWhite);
}

TEST(StringHelpers, LinesEndInAnyOfThreeWays)
{
    std::vector<std::string> lines;
    std::size_t position = 0;
    // ReadLine moves the position past the line and its ending, and returns nothing at the end of
    // the text. The pair \r\n counts as one ending, while \r\r encloses an empty line.
    while (const auto line = StringUtility::ReadLine("a\r\nb\r\rc\nd", position))
        lines.push_back(*line);
    EXPECT_THAT(lines, ElementsAre("a", "b", "", "c", "d"));
}

TEST(StringHelpers, EscapesKeepSurrogatePairsTogether)
{
    EXPECT_EQ(StringUtility::String2Unicode("é😀"), "\\u00e9\\ud83d\\ude00");
    // Characters that are already decoded pass through, and an escape with too few digits stays as
    // it is.
    EXPECT_EQ(StringUtility::Unicode2String("😀\\u00e9\\ud83d\\ude00\\u12"), "😀é😀\\u12");
    EXPECT_EQ(StringUtility::DecodeUTF16("a\\U0001F600" + StringUtility::ToUnicode("é")), "a😀é");
    EXPECT_EQ(StringUtility::UTF16ToEmoji("1f1e7-1f1f7"), "🇧🇷");
}

} // namespace
} // namespace tumblor

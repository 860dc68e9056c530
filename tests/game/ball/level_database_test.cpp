/*
 * The tests swap the layers of the packaged templates for numbered ones, so that a level from
 * GetLevel() shows which template and which of its layers it was built from. Levels are drawn at
 * random, so outcomes() builds the same one many times and the tests compare the whole set of
 * results, which catches a missing value as well as a stray one. Shapes and colour presets stay as
 * packaged.
 */
#include "engine/system/random.hpp"
#include "game/ball/level_database.hpp"

#include <gmock/gmock.h>

#include <set>

namespace tumblor::test {
namespace {

/// Enough for each of fifty outcomes to come up.
constexpr int kDraws = 1500;

/// The packaged database, with templates of 100 layers that each say which template and layer they are.
class Levels : public testing::Test {
protected:
    static constexpr int kLength = 100;

    void SetUp() override
    {
        engine::random::seed(1);
        database.Init();
        // The two bytes of a layer are its template and its place in it, read back by templateOf()
        // and layerOf(). at() throws if there are fewer than ten templates.
        for (std::uint8_t source = 0; source < 10; ++source) {
            auto& layers = database.levels.at(source)->levelPlatformsData;
            layers.clear();
            for (std::uint8_t layer = 0; layer < kLength; ++layer)
                layers.push_back(std::make_shared<LevelBytes>(LevelBytes{{source, layer}}));
        }
    }

    static int templateOf(const Level& level) { return level.levelPlatformsData.front()->data[0]; }
    static int layerOf(const Level& level, int index) { return level.levelPlatformsData[index]->data[1]; }

    // The measure may be a member pointer such as &Level::layerCount or a lambda, since
    // std::invoke calls both.
    template <class Measure>
    std::set<int> outcomes(int id, Measure measure)
    {
        std::set<int> seen;
        for (int draw = 0; draw < kDraws; ++draw)
            seen.insert(std::invoke(measure, *database.GetLevel(id)));
        return seen;
    }

    // range(131, 140, {100}) gives eleven values: 100 and 131 to 140.
    static std::set<int> range(int least, int most, std::set<int> others = {})
    {
        for (int number = least; number <= most; ++number)
            others.insert(number);
        return others;
    }

    LevelDatabase database;
};

TEST_F(Levels, GrowWithTheirNumberButForTheBonusOnes)
{
    const std::pair<int, std::set<int>> heights[] = {
        {2, {kLength}},
        {3, range(65, 79)},
        {4, range(65, 79)},
        {5, range(65, 79)},
        {8, range(74, 88)},
        {27, range(131, 140, {100})},
        {31, {100}},
        {40, range(170, 184)},
        {41, range(158, 177)},
        {100, range(335, 354)},
        {101, range(318, 367)},
    };
    for (const auto& [id, expected] : heights)
        EXPECT_EQ(outcomes(id, &Level::layerCount), expected) << "level " << id;
}

TEST_F(Levels, TakeTheTemplatesInTurnWithTheirShapes)
{
    const std::set<int> bonus{7, 8, 9};
    // From level 8 on, the ordinary levels go round templates 3 to 6: levels 8, 9, 10 and 12 take
    // them in turn and 13 starts again at 3.
    const std::set<int> sources[] = {{0}, {1}, {2}, bonus, {4}, {5}, {6}, bonus,
                                     {3}, {4}, {5}, bonus, {6}, {3}, {4}};
    for (int id = 0; id < std::ssize(sources); ++id) {
        EXPECT_EQ(outcomes(id, templateOf), sources[id]) << "level " << id;
        const auto level = database.GetLevel(id);
        const int shape = database.levels[templateOf(*level)]->levelPlatformTypeID;
        EXPECT_EQ(level->levelPlatformType.prefab, database.levelPlatformTypes[shape].prefab);
    }
}

TEST_F(Levels, AreAnUnbrokenWindowOfTheirTemplate)
{
    const auto skippedAtTop = [](const Level& level) {
        // The top layer is the last in the list. If it is layer 89 of the template, 99 - 89 = 10
        // layers were skipped.
        return kLength - 1 - layerOf(level, level.layerCount() - 1);
    };
    EXPECT_EQ(outcomes(8, skippedAtTop), std::set{0});
    EXPECT_EQ(outcomes(9, skippedAtTop), range(10, 89));
    EXPECT_EQ(layerOf(*database.GetLevel(23), 0), 0) << "a bonus level starts at its template's bottom";

    // A level taller than its template goes on from the bottom again: layer 99 is followed by (99
    // + 1) % 100 = 0.
    for (const int id : {23, 101}) {
        const auto level = database.GetLevel(id);
        for (int index = 1; index < level->layerCount(); ++index)
            ASSERT_EQ(layerOf(*level, index), (layerOf(*level, index - 1) + 1) % kLength) << "level " << id;
    }
}

TEST_F(Levels, ComeInEveryColourPreset)
{
    const auto preset = [&](const Level& level) {
        const auto& all = database.levelColorPresets;
        // A colour that is in no preset gives the size of the list, which lies outside the
        // expected range and fails the test.
        return static_cast<int>(
            std::ranges::find(all, level.levelColorPreset.startColor, &LevelColorPreset::startColor) -
            all.begin());
    };
    for (const int id : {0, 4})
        EXPECT_EQ(outcomes(id, preset), range(0, static_cast<int>(database.levelColorPresets.size()) - 1));
}

} // namespace
} // namespace tumblor::test

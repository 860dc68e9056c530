/*
 * Checks how puzzle data is read from arrays of text lines, first on small literals and then on
 * the data the game really selects. The literal tests fix which position in a line plays which
 * role and how short a line may be. The parameterised test sets the reward switch and the online
 * setting before it reads, because together they decide which file serves the five puzzles. It
 * then checks that the puzzles it reads can be solved.
 */
#include "game/results/level_data.hpp"

#include "support/rounds.hpp"

#include <set>

namespace tumblor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(LevelData, ReadsKeysAndValuesFromLines)
{
    const Value pairs = parseJson(R"([["a", "1"], ["b", "2"], ["c", "3"]])");
    EXPECT_THAT(LevelData::loadLineKeys(pairs), ElementsAre("a", "b", "c"));
    EXPECT_THAT(LevelData::loadLineValues(pairs), ElementsAre("1", "2", "3"));
    // The finds functions read the first line alone, hence "a1", while the flop values keep each
    // line whole as JSON text.
    EXPECT_EQ(LevelData::loadFindsKeys(pairs) + LevelData::loadFindsValues(pairs), "a1");
    EXPECT_THAT(LevelData::loadFlopValues(pairs),
                UnorderedElementsAre(R"(["a","1"])", R"(["b","2"])", R"(["c","3"])"));

    // Position gives the roles: the first entry is the key, and in this line of five the next two
    // are the pieces that spell it.
    const Value word = parseJson(R"([["papa", "pa", "pa", "po", "ap"]])");
    EXPECT_EQ(LevelData::getSplicingKey(word), "papa");
    EXPECT_THAT(LevelData::loadSplicingValues(word), ElementsAre("pa", "pa"));
    EXPECT_THAT(LevelData::loadSplicingKeys(word, "papa"), UnorderedElementsAre("pa", "pa", "po", "ap"));
    EXPECT_THAT(LevelData::loadAnswerKeys(word, "pa"), ElementsAre("papa", "pa", "po", "ap"));
    // Candidates that occur in the line drop out: "po" and "pa" go, "x" and "y" stay, and the
    // answer "ap" is added.
    EXPECT_THAT(LevelData::loadAnswerValues(word, parseJson(R"(["po", "x", "pa", "y"])"), "ap"),
                UnorderedElementsAre("x", "y", "ap"));
}

TEST(LevelData, LinesThatAreTooShortAreErrors)
{
    const Value three = parseJson(R"([["a", "b", "c"]])");
    // A line of three gives an empty list of pieces, not an error; a line of two throws.
    EXPECT_THAT(LevelData::loadSplicingValues(three), IsEmpty());
    EXPECT_ANY_THROW(LevelData::getAnswerKey(three));
    EXPECT_ANY_THROW(LevelData::loadFlopValues(three));
    EXPECT_ANY_THROW(LevelData::loadSplicingValues(parseJson(R"([["a", "b"]])")));
    EXPECT_ANY_THROW(LevelData::getSplicingKey(parseJson("[[]]")));
    EXPECT_ANY_THROW(LevelData::loadFindsKeys(parseJson("[]")));
}

TEST(LevelData, AShuffleAlwaysEndsWithTheFirstText)
{
    std::set<std::string> orders;
    // A hundred rounds make it practically certain that both orders turn up. The set merges
    // repeats and sorts, so the expected list can be exact.
    for (int round = 0; round < 100; ++round) {
        const auto shuffled = LevelData::RandomSortList({"a", "b", "c"});
        orders.insert(shuffled.at(0) + shuffled.at(1) + shuffled.at(2));
    }
    EXPECT_THAT(orders, ElementsAre("bca", "cba"));
}

class LevelFiles : public Rounds, public testing::WithParamInterface<std::tuple<bool, bool, std::string>> {};

TEST_P(LevelFiles, TheChosenFileServesAllFivePuzzles)
{
    const auto& [rewardsShown, loadsRewards, firstWord] = GetParam();
    sdk().setRewardSwitch(rewardsShown);
    game().frame();
    GameConfig::onlineConfig["isload_reward"] = loadsRewards;

    EXPECT_EQ(LevelData::loadLineKeys(LevelData::dataOneArray()).at(0), firstWord);
    EXPECT_NE(LevelData::loadFindsValues(LevelData::dataTwoArray()), "");
    const Value& answers = LevelData::dataThreeArray();
    const std::string key = LevelData::getAnswerKey(answers);
    // The right answer must be among the choices exactly once, or the puzzle would be unsolvable
    // or offer it twice.
    EXPECT_THAT(LevelData::loadAnswerValues(answers, LevelData::candidateThreeArray(), key),
                testing::Contains(key).Times(1));
    EXPECT_EQ(LevelData::loadFlopValues(LevelData::dataFourArray()).size(), 3U);
    std::string spliced;
    for (const std::string& piece : LevelData::loadSplicingValues(LevelData::dataFiveArray()))
        spliced += piece;
    EXPECT_EQ(spliced, LevelData::getSplicingKey(LevelData::dataFiveArray()));
}

// Both flags must be true for the file that starts with "coin"; with either one off, "sun" comes
// first.
INSTANTIATE_TEST_SUITE_P(ByGateAndSetting, LevelFiles,
                         testing::Values(std::tuple{true, true, "coin"}, std::tuple{true, false, "sun"},
                                         std::tuple{false, true, "sun"}));

} // namespace
} // namespace tumblor::test

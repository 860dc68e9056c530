/*
 * Turns a JSON level file into the texts of word puzzles. The array getters pick a level's list
 * from the file that jsonObject loads, and the other queries work on the list they are given,
 * through helpers that turn lines or columns into strings. A key has to be fetched first, since
 * the queries for the remaining texts and the answers take it as an argument.
 */
#include "game/results/level_data.hpp"

#include "engine/system/random.hpp"
#include "engine/system/resources.hpp"
#include "foundation/global.hpp"
#include "foundation/helpers/tools.hpp"
#include "state/game_config.hpp"

#include <nlohmann/json.hpp>

namespace tumblor {
namespace {

using Texts = LevelData::Texts;

constexpr std::size_t kFlopCards = 3;
constexpr std::size_t kShownAnswers = 3;
constexpr std::size_t kWrongAnswers = 2;
constexpr std::ptrdiff_t kSplicingDecoys = 2;

// Levels are counted from 0 here, so dataOneArray reads entry 0.
const Value& listOfLevel(std::size_t level, std::string_view key = "data")
{
    return field(elements(field(LevelData::jsonObject(), "levelData")).at(level), key);
}

Texts textsOf(const Value& list)
{
    Texts texts;
    for (const Value& item : elements(list))
        texts.push_back(toText(item));
    return texts;
}

Texts firstLine(const Value& data)
{
    return textsOf(elements(data).at(0));
}

Texts columnOf(const Value& data, std::size_t column)
{
    Texts texts;
    for (const Value& line : elements(data))
        texts.push_back(toText(elements(line).at(column)));
    return texts;
}

} // namespace

const Value& LevelData::jsonObject()
{
    // The static is set on the first call that succeeds, so the choice of file holds for the rest
    // of the run even if the award settings change. If reading throws, it stays unset and the next
    // call tries again.
    static const Value document = parseJson(engine::resources::read(
        Global::showAward() && GameConfig::isload_reward() ? "GameLevels/awardLevel" : "GameLevels/level"));
    return document;
}

// clang-format off
const Value& LevelData::dataOneArray() { return listOfLevel(0); }
const Value& LevelData::dataTwoArray() { return listOfLevel(1); }
const Value& LevelData::dataThreeArray() { return listOfLevel(2); }
const Value& LevelData::dataFourArray() { return listOfLevel(3); }
const Value& LevelData::dataFiveArray() { return listOfLevel(4); }
const Value& LevelData::candidateThreeArray() { return listOfLevel(2, "candidate"); }

Texts LevelData::loadLineKeys(const Value& data) { return columnOf(data, 0); }
Texts LevelData::loadLineValues(const Value& data) { return columnOf(data, 1); }
std::string LevelData::loadFindsKeys(const Value& data) { return firstLine(data).at(0); }
std::string LevelData::loadFindsValues(const Value& data) { return firstLine(data).at(1); }
std::string LevelData::getSplicingKey(const Value& data) { return firstLine(data).at(0); }
// clang-format on

Texts LevelData::loadFlopValues(const Value& data)
{
    return Tools::GetRandomChilds(textsOf(data), kFlopCards);
}

std::string LevelData::getAnswerKey(const Value& data)
{
    Texts line = firstLine(data);
    // With a line of a, b, c, d, e and a draw of b, c, e, what is left is a, d, and a is the key.
    // When the draw uses up the whole line, at(0) throws.
    return ClearRepeatItem(line, Tools::GetRandomChilds(line, kShownAnswers)).at(0);
}

Texts LevelData::loadAnswerKeys(const Value& data, const std::string& key)
{
    Texts line = firstLine(data);
    return ClearRepeatItem(line, {key});
}

Texts LevelData::loadAnswerValues(const Value& data, const Value& candidate, const std::string& key)
{
    // The texts of the first line are removed before the draw, so a wrong answer cannot match one
    // of them.
    Texts choices = Tools::GetRandomChilds(getCandidateData(candidate, firstLine(data)), kWrongAnswers);
    choices.push_back(key);
    return RandomSortList(choices);
}

Texts LevelData::loadSplicingKeys(const Value& data, const std::string& key)
{
    return RandomSortList(loadAnswerKeys(data, key));
}

Texts LevelData::loadSplicingValues(const Value& data)
{
    const Texts line = firstLine(data);
    // Without this check the two iterators below could cross. Three texts pass and give an empty
    // list; k, a, b, x, y give a, b.
    if (std::ssize(line) < 1 + kSplicingDecoys)
        throw std::out_of_range("a splicing line needs a word and two decoys");
    return {line.begin() + 1, line.end() - kSplicingDecoys};
}

Texts& LevelData::ClearRepeatItem(Texts& bigList, const Texts& SmallList)
{
    // One occurrence goes per listed text: a, b, a cleared of a leaves b, a. Absent texts are
    // skipped.
    for (const std::string& text : SmallList)
        if (const auto found = std::ranges::find(bigList, text); found != bigList.end())
            bigList.erase(found);
    return bigList;
}

Texts LevelData::getCandidateData(const Value& candidate, const Texts& answerArray)
{
    Texts texts = textsOf(candidate);
    // Unlike ClearRepeatItem, this removes every copy of an answer.
    for (const std::string& answer : answerArray)
        std::erase(texts, answer);
    return texts;
}

Texts LevelData::RandomSortList(const Texts& list)
{
    Texts shuffled;
    for (const std::string& text : list)
        shuffled.insert(shuffled.begin() + engine::random::integer(0, static_cast<int>(shuffled.size())),
                        text);
    return shuffled;
}

} // namespace tumblor

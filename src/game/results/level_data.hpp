#pragma once

#include "foundation/b_format.hpp"

#include <string>
#include <vector>

namespace tumblor {

/// Reads the levels of five kinds of word puzzle; the ball game does not use them. A level's `data` is a list
/// of lines, and a line is a list of texts. A query throws when a list is too short for it.
class LevelData : public BFormat {
public:
    using Texts = std::vector<std::string>;

    LevelData() : BFormat("LevelData") {}

    /// The level file, chosen and read on first use.
    static const Value& jsonObject();

    static const Value& dataOneArray();
    static const Value& dataTwoArray();
    static const Value& dataThreeArray();
    static const Value& dataFourArray();
    static const Value& dataFiveArray();
    static const Value& candidateThreeArray();

    /// The first, or the second, text of every line.
    static Texts loadLineKeys(const Value& data);
    static Texts loadLineValues(const Value& data);

    /// The first, or the second, text of the first line.
    static std::string loadFindsKeys(const Value& data);
    static std::string loadFindsValues(const Value& data);

    /// Three random lines, each as one text.
    static Texts loadFlopValues(const Value& data);

    /// The first text of the first line that is left when three random ones are taken out.
    static std::string getAnswerKey(const Value& data);
    /// The first line without the key.
    static Texts loadAnswerKeys(const Value& data, const std::string& key);
    /// The key and two candidates that are not in the first line, shuffled.
    static Texts loadAnswerValues(const Value& data, const Value& candidate, const std::string& key);

    static std::string getSplicingKey(const Value& data);
    /// The first line without the key, shuffled.
    static Texts loadSplicingKeys(const Value& data, const std::string& key);
    /// The first line without its first text and its last two.
    static Texts loadSplicingValues(const Value& data);

    /// Takes the first occurrence of each text of the small list out of the big one.
    static Texts& ClearRepeatItem(Texts& bigList, const Texts& SmallList);
    /// The candidates that are not among the answers.
    static Texts getCandidateData(const Value& candidate, const Texts& answerArray);
    /// A shuffled copy in which the first text comes last.
    static Texts RandomSortList(const Texts& list);
};

} // namespace tumblor

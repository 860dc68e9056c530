/*
 * Covers the loosely typed Value and what is built on it: conversions, JSON, merging, number
 * texts, random draws and logging. Most cases parse a short JSON text, convert or change it, and
 * compare the result as text again, which also fixes the order of the keys. Conversions accept
 * several kinds of input but throw when a value doesn't fit. The limits on depth and size are
 * tested at the last allowed value and the first refused one.
 */
#include "foundation/value.hpp"

#include "engine/system/device.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils.hpp"
#include "foundation/utils_log.hpp"
#include "support/captured_log.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace tumblor {
namespace {

using testing::ElementsAre;

TEST(LooseValues, BecomeIntegersWithHalvesToEven)
{
    const std::pair<const char*, int> cases[] = {
        {"null", 0}, {"true", 1}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"2.51", 3}, {R"(" -12 ")", -12},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(toInt(parseJson(json)), expected) << json;
    // 2147483647.5 is refused because it is rounded first, to 2147483648, which no longer fits. A
    // text must be a whole number, so "12.0" fails although the number 12.0 would pass.
    for (const char* json :
         {R"("12.0")", R"("")", "2147483647.5", "2147483648", "18446744073709551615", "1e300", "[1]"})
        EXPECT_ANY_THROW(toInt(parseJson(json))) << json;
    // This is 2^53 + 1, which a double can't hold, so the conversion must not go through one.
    EXPECT_EQ(toLong(parseJson("9007199254740993")), 9007199254740993);
    EXPECT_ANY_THROW(toShort(40000));
}

TEST(LooseValues, BecomeBooleansDoublesAndTexts)
{
    EXPECT_TRUE(toBool("tRue") && toBool(0.1));
    EXPECT_FALSE(toBool("False") || toBool(0) || toBool(missing()));
    EXPECT_ANY_THROW(toBool("yes"));
    EXPECT_EQ(toDouble("1.5e2"), 150);
    EXPECT_ANY_THROW(toDouble("nan"));

    // A number on its own loses its needless decimals and is cut to 15 digits. Inside an array it
    // keeps its JSON form, so 2.0 stays.
    const std::pair<const char*, const char*> texts[] = {
        {"null", ""},
        {"true", "True"},
        {"12.0", "12"},
        {"0.30000000000000004", "0.3"},
        {"[1, 2.0]", "[1,2.0]"},
    };
    for (const auto& [json, expected] : texts)
        EXPECT_EQ(toText(parseJson(json)), expected);
}

TEST(LooseValues, AKeyThatIsNotThereIsAnError)
{
    const Value map = parseJson(R"({"a": null})");
    // A key whose value is null counts as present. Only a key that isn't there, or a value that is
    // no map, makes field throw.
    EXPECT_TRUE(isMissing(field(map, "a")));
    EXPECT_THROW(field(map, "b"), std::out_of_range);
    EXPECT_THROW(field(Value(3), "b"), std::out_of_range);
    EXPECT_TRUE(isMissing(optionalField(map, "b")));
}

TEST(LooseValues, MapsComeFromMapsAndTheirTextOnly)
{
    Value map = R"({"b": "2", "a": 1.5})";
    // The text is turned into a map in place and a reference to it is returned; otherwise the new
    // member would be missing from the next line. There the values become integers: 1.5 gives 2
    // and true gives 1.
    Utils::getDictionaryFromObj(map)["c"] = true;
    EXPECT_EQ(toJson(Utils::getDictionaryFrom(map)), R"({"b":2,"a":2,"c":1})");
    for (const Value& wrong : {Value(), Value::array(), Value("[]"), Value("{"), Value(1)})
        EXPECT_ANY_THROW(Utils::getDictionaryFromObj(wrong)) << wrong;
}

TEST(Json, NestsSixtyFourLevelsAndNoMore)
{
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(toJson(parseJson(nested(64))), nested(64));
    EXPECT_ANY_THROW(parseJson(nested(65)));
    // A reader that recursed without a limit would run out of stack here instead of throwing.
    EXPECT_ANY_THROW(parseJson(nested(1'000'000)));
}

/// A map of that many members, each holding its number.
std::string mapOf(int members)
{
    std::string text = "{";
    // For two members the text is {"k0":0,"k1":1}.
    for (int member = 0; member < members; ++member)
        text += (member ? ",\"k" : "\"k") + std::to_string(member) + "\":" + std::to_string(member);
    return text + "}";
}

TEST(Json, HoldsMapsOfTenThousandMembersAndNoMore)
{
    EXPECT_EQ(parseJson(mapOf(10'000)).size(), 10'000);
    EXPECT_THROW(parseJson(mapOf(10'001)), Value::parse_error);
    // The limit holds for inner maps as well, not just for the outermost one.
    EXPECT_THROW(parseJson(R"({"a": [)" + mapOf(10'001) + "]}"), Value::parse_error);
    // A key given again keeps its place and takes the last value.
    EXPECT_EQ(toJson(parseJson(R"({"a":1,"b":{"c":2},"a":3})")), R"({"a":3,"b":{"c":2}})");
}

TEST(Json, ReadsLargeMapsInLinearTime)
{
    // Each key comes twice, so that a reader has to find it among the keys before it. Looking it up one by
    // one compares it with half of them; the comparisons are counted, as a busy machine cannot change them.
    const auto comparisonsPerMember = [](int members) {
        const std::string text = mapOf(members);
        // The counter keeps running, so only the difference belongs to this read.
        const std::size_t before = keyComparisons();
        // Joins the text without its closing brace to the same text without its opening one. The
        // map then names each key twice but still ends up with the given number of members.
        const Value read = parseJson(text.substr(0, text.size() - 1) + "," + text.substr(1));
        EXPECT_EQ(read.size(), members);
        return static_cast<double>(keyComparisons() - before) / members;
    };
    for (const int members : {100, 10'000}) {
        const double compared = comparisonsPerMember(members);
        // At least one comparison is needed to recognise a repeated key. A search one by one would
        // need thousands for each of 10,000 members, so the same upper bound at both sizes shows
        // that the cost doesn't grow.
        EXPECT_GE(compared, 1) << members << " members";
        EXPECT_LE(compared, 2) << members << " members";
    }
}

TEST(Json, IsWrittenDespiteABrokenText)
{
    // The byte FF is not valid UTF-8. It is replaced in the output, so writing doesn't throw.
    EXPECT_EQ(toJson("a\xFF"), "\"a\uFFFD\"");
}

TEST(Merge, GoesByKeyAndByIndexAndIgnoresNulls)
{
    // A null never replaces a value, but it is added where there was none. In arrays, a map or
    // array also stays when the other side has another kind, so 9 doesn't replace {"k":1}, yet [8]
    // replaces the number 3. Under a key the other kind wins, as the last row shows.
    const char* cases[][3] = {
        {R"({"a":1,"b":{"x":1}})", R"({"c":3,"b":{"y":2}})", R"({"a":1,"b":{"x":1,"y":2},"c":3})"},
        {R"({"a":1})", R"({"a":null,"b":null})", R"({"a":1,"b":null})"},
        {R"({"l":[1,{"k":1}]})", R"({"l":[5,{"m":2},7,null]})", R"({"l":[5,{"k":1,"m":2},7,null]})"},
        {R"({"l":[1,{"k":1},[2],3,4]})", R"({"l":[null,9,{},[8]]})", R"({"l":[1,{"k":1},[2],[8],4]})"},
        {R"({"a":[1,2],"b":{"k":1}})", R"({"a":"x","b":[1]})", R"({"a":"x","b":[1]})"},
    };
    for (const auto& [to, from, merged] : cases)
        EXPECT_EQ(toJson(Utils::mergeFrom(parseJson(to), parseJson(from))), merged);

    const test::CapturedLog log;
    EXPECT_TRUE(isMissing(Utils::mergeFrom(Value::object(), missing())));
    EXPECT_TRUE(log.has("mergeFrom::err"));
}

TEST(Numbers, HaveAGeneralAFixedATrimmedAndAGroupedForm)
{
    // Halves are rounded away from zero here, so 12.5 is grouped as 13, while toInt makes it 12.
    // 1.005 gives 1.01 although the stored double lies slightly below it. A value rounded to zero
    // loses its minus sign.
    const struct {
        double value;
        const char *general, *fixed, *trimmed, *grouped;
    } cases[] = {
        {-0.0, "0", "0.00", "0", "0"},
        {100, "100", "100.00", "100", "100"},
        {12.5, "12.5", "12.50", "12.5", "13"},
        {1.005, "1.005", "1.01", "1.01", "1"},
        {2.0 / 3, "0.666666666666667", "0.67", "0.67", "1"},
        {-0.00001, "-1E-05", "0.00", "0", "0"},
        {999.999, "999.999", "1000.00", "1000", "1,000"},
        {-123456789, "-123456789", "-123456789.00", "-123456789", "-123,456,789"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(generalText(row.value), row.general);
        EXPECT_EQ(fixedText(row.value), row.fixed);
        EXPECT_EQ(trimmedText(row.value), row.trimmed);
        EXPECT_EQ(groupedText(row.value), row.grouped);
    }
    // Widened to a double, this float would show further digits after the 0.1.
    EXPECT_EQ(generalText(0.1F), "0.1");
}

TEST(Numbers, GroupTheThousandsAsTheDevicesCultureDoesAndOnlyThere)
{
    // The region can matter as much as the language: Mexican Spanish groups with commas, that of
    // Spain with points. An unknown or empty culture groups as English does.
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "-1.234.568"},           {"es-ES", "-1.234.568"}, {"id-ID", "-1.234.568"},
        {"en-US", "-1,234,568"},           {"es-MX", "-1,234,568"}, {"es-CO", "-1.234.568"},
        {"pt-PT", "-1\u00a0234\u00a0568"}, {"xx-YY", "-1,234,568"}, {"", "-1,234,568"},
    };
    for (const auto& [culture, grouped] : cases) {
        engine::device::culture = culture;
        EXPECT_EQ(groupedText(-1'234'567.5), grouped) << culture;
        EXPECT_EQ(generalText(-1'234'567.5), "-1234567.5") << culture;
    }
}

TEST(Draws, StayBetweenTheBoundsAndAreRoundedUnlessThoseAreEqual)
{
    std::set<double> cents;
    std::set<double> tens;
    std::set<int> picks;
    // So many draws make it practically certain that each possible result turns up, and the sets
    // then show that no other one did.
    for (int i = 0; i < 200; ++i) {
        cents.insert(Utils::randomFromList({0.01, 0.03}, 2));
        // A digit count of -1 rounds to tens, so only the two bounds can result.
        tens.insert(Utils::randomNumber(10, 20, -1));
        picks.insert(Utils::getNormalityNumByRandom({0, 1, 0, 3}));
    }
    EXPECT_THAT(cents, ElementsAre(0.01, 0.02, 0.03));
    EXPECT_THAT(tens, ElementsAre(10, 20));
    EXPECT_THAT(picks, ElementsAre(1, 3));
    // Equal bounds are returned as they are; rounding to no decimals would have changed 0.5.
    EXPECT_EQ(Utils::randomNumber(0.5, 0.5, 0), 0.5);
    EXPECT_ANY_THROW(Utils::randomFromList(Value::array({1}), 2));
}

TEST(Draws, YesAndNoUseUpTheirQuotas)
{
    // The store carries the draws so far from call to call. The highest common factor of 70 and 30
    // is 10, so a round has 7 noes and 3 yeses, and ten calls give exactly three yeses in whatever
    // order.
    Value store;
    int yeses = 0;
    for (int i = 0; i < 10; ++i)
        yeses += Utils::randomPercent(70, 30, store);
    EXPECT_EQ(yeses, 3);
    EXPECT_EQ(store["hcf"], 10);

    // With 50 and 50 the quota is one each, which two equal entries already exceed. There is still
    // an answer and no exception.
    Value overdrawn{{"list", {1, 1}}};
    EXPECT_FALSE(Utils::randomPercent(50, 50, overdrawn));
}

TEST(UtilsLog, WritesTextsAsTheyAreAndTheRestAsJson)
{
    const test::CapturedLog log;
    UtilsLog::log(Value("text"));
    UtilsLog::logError(missing());
    UtilsLog::logError(Value{{"a", true}});
    // A text is written without quotes and a missing value as nothing, but the prefix is there in
    // each line.
    EXPECT_THAT(log.lines(), ElementsAre("UtilsLog:: text", "UtilsLog:: ", R"(UtilsLog:: {"a":true})"));
    EXPECT_THAT(log.errors(), testing::SizeIs(1));
}

} // namespace
} // namespace tumblor

#include "platform/sdk/record_json.hpp"

#include "platform/sdk/argument_json.hpp"
#include "platform/sdk/records.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tumblor {
namespace {

TEST(SdkRecords, DecodeNestedRecordsSkippingUnknownKeysAndKeepingDefaults)
{
    const auto items = decodeRecord<SdkList<PMaxConfigItem>>(R"([
        {"id": 7, "extra": [1], "form": [{"field": "mail", "name": null}], "condition": {"online_time": 5000000000}},
        null,
        {"form": []}])")
                           .value();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].id, 7);
    EXPECT_EQ(items[0].form.value().at(0).field, "mail");
    EXPECT_EQ(items[0].form.value().at(0).name, std::nullopt);
    EXPECT_EQ(items[0].condition.value().online_time, 5'000'000'000);
    EXPECT_TRUE(items[1].form.value().empty());
    EXPECT_FALSE(items[1].condition);
    EXPECT_FALSE(decodeRecord<SdkList<GSpaceOrder>>("null"));
    EXPECT_EQ(decodeRecord<PMaxHistoryItem>(R"({"amount": 12.5})").amount, 12.5F);
    EXPECT_EQ(decodeRecord<PMaxHistoryItem>(R"({"amount": -12})").amount, -12);
}

TEST(SdkRecords, AValueThatDoesNotFitItsFieldFailsTheWholeRecord)
{
    for (const char* json : {R"({"id": "1"})", R"({"id": null})", R"({"id": 1.0})", R"({"id": 2147483648})",
                             R"({"id": true})", R"({"amount": 2147483648})", R"({"amount": 1e300})",
                             R"({"state": {}})", R"({"state": 1})", "[]", "null", "{", ""})
        EXPECT_ANY_THROW(decodeRecord<PMaxHistoryItem>(json)) << json;
    EXPECT_ANY_THROW(decodeRecord<SdkList<GSpaceOrder>>("{}"));
}

TEST(SdkArguments, AreAsciiJsonWithUpperCaseEscapesAndDoublesThatLookLikeDoubles)
{
    const Value map =
        parseJson(R"({"é": "\\uabcd\n😀", "z": [1, 0.30000000000000004, 3.0, 1e21, true, null], "a": {}})");
    EXPECT_EQ(valueJson(map), R"({"\u00E9":"\\uabcd\n\uD83D\uDE00","z":[1,0.3,3.0,1E+21,true,null],"a":{}})");
}

} // namespace
} // namespace tumblor

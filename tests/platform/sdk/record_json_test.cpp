/*
 * Pins down how SDK records are read from JSON and how values are written back as plugin
 * arguments. Reading is lenient about keys, which may be unknown or absent, but strict about
 * values: one that does not fit its field fails the whole record.
 */
#include "platform/sdk/record_json.hpp"

#include "platform/sdk/argument_json.hpp"
#include "platform/sdk/records.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tumblor {
namespace {

TEST(SdkRecords, DecodeNestedRecordsSkippingUnknownKeysAndKeepingDefaultsAndAbsentEntries)
{
    const auto items = decodeRecord<SdkList<PMaxConfigItem>>(R"([
        {"id": 7, "extra": [1], "form": [null, {"field": "mail", "name": null}], "condition": {"online_time": 5000000000}},
        null,
        {"form": []}])")
                           .value();
    // A null entry stays in the list as an empty optional, so the entries after it keep their
    // positions.
    ASSERT_EQ(items.size(), 3U);
    const PMaxConfigItem& first = items[0].value();
    EXPECT_EQ(first.id, 7);
    ASSERT_EQ(first.form.value().size(), 2U);
    EXPECT_FALSE(first.form->at(0));
    EXPECT_EQ(first.form->at(1).value().field, "mail");
    EXPECT_EQ(first.form->at(1)->name, std::nullopt);
    // The value exceeds the 32-bit range, so this field must be read as a wider integer.
    EXPECT_EQ(first.condition.value().online_time, 5'000'000'000);
    EXPECT_FALSE(items[1]);
    EXPECT_TRUE(items[2].value().form.value().empty());
    EXPECT_FALSE(items[2]->condition);
    // A null list decodes to no list, while a null single record is an error, as the next test
    // shows.
    EXPECT_FALSE(decodeRecord<SdkList<GSpaceOrder>>("null"));
    EXPECT_EQ(encodeRecord(decodeRecord<SdkList<BillingItemDetails>>(R"([null,{"id":"a"}])")),
              R"([null,{"id":"a","type":null,"price":null,"originalPrice":null}])");
    EXPECT_EQ(decodeRecord<PMaxHistoryItem>(R"({"amount": 12.5})").amount, 12.5F);
    EXPECT_EQ(decodeRecord<PMaxHistoryItem>(R"({"amount": -12})").amount, -12);
}

TEST(SdkRecords, AValueThatDoesNotFitItsFieldFailsTheWholeRecord)
{
    // 2147483648 is one more than a 32-bit int holds. It is refused for `amount` too, although
    // that field takes 12.5, and 1e300 is beyond a float.
    for (const char* json : {R"({"id": "1"})", R"({"id": null})", R"({"id": 1.0})", R"({"id": 2147483648})",
                             R"({"id": true})", R"({"amount": 2147483648})", R"({"amount": 1e300})",
                             R"({"state": {}})", R"({"state": 1})", "[]", "null", "{", ""})
        EXPECT_ANY_THROW(decodeRecord<PMaxHistoryItem>(json)) << json;
    EXPECT_ANY_THROW(decodeRecord<SdkList<GSpaceOrder>>("{}"));
}

TEST(SdkArguments, AreAsciiJsonWithUpperCaseEscapesAndDoublesThatLookLikeDoubles)
{
    // The doubled backslash is a literal one, so the "uabcd" after it must keep its lower case. Of
    // the numbers, the integer 1 stays bare, 3.0 keeps its fraction and 0.30000000000000004 is
    // shortened to 0.3.
    const Value map =
        parseJson(R"({"é": "\\uabcd\n😀", "z": [1, 0.30000000000000004, 3.0, 1e21, true, null], "a": {}})");
    EXPECT_EQ(valueJson(map), R"({"\u00E9":"\\uabcd\n\uD83D\uDE00","z":[1,0.3,3.0,1E+21,true,null],"a":{}})");
}

} // namespace
} // namespace tumblor

/*
 * Checks how the interface language is chosen and loaded, how labels follow it, and how amounts of
 * money are written. Word keeps the language code, the region and the text tables as static state,
 * so the cases set what they depend on before they read a text. A label is a Text with a SubWord
 * beside it that holds the key, and a change of language reaches it as an event. The currency
 * cases call the formatter directly first, and then through Word, which adds the exchange rate and
 * the region.
 */
#include "engine/scene/scene.hpp"
#include "engine/ui/text.hpp"
#include "foundation/events/event_id.hpp"
#include "foundation/language/currency_formatter.hpp"
#include "foundation/language/sub_word.hpp"
#include "foundation/language/word.hpp"
#include "state/other_data.hpp"
#include "support/captured_log.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tumblor {
namespace {

TEST(Language, IsChosenFromTheDevicesCode)
{
    // Only the part before the underscore decides. The old code "in" stands for Indonesian, and
    // languages without a table, such as French, become English.
    const char* cases[][3] = {
        {"fr_FR", "en", "Shop"}, {"C", "en", "Shop"},    {"in_ID", "id", "Toko"},
        {"pt_BR", "pt", "Loja"}, {"es", "es", "Tienda"}, {"en_GB", "en", "Shop"},
    };
    for (const auto& [device, code, shop] : cases) {
        Word::updateLaguage({{"langCode", device}, {"local", "xx"}});
        EXPECT_EQ(Word::languageCode, code) << device;
        EXPECT_EQ(Word::view("Shop"), shop) << device;
    }
    // The region is stored as it was given, even if it is no known one.
    EXPECT_EQ(Word::local, "xx");
}

TEST(Language, EachOneHasEveryLabelWithItsPlaceholdersAndTags)
{
    // The texts built into Word serve as the reference for the loaded tables. A label added to one
    // of them has to be added to all languages, or this case fails.
    const Value english{{"AllViewKey", Word::AllViewKey}, {"Common", Word::Common}, {"Other", Word::Other}};
    const Value table = Word::LoadLanguageJson();
    EXPECT_THAT(keysOf(table), testing::ElementsAre("en", "id", "pt", "es"));
    for (const auto& [code, entry] : table.items()) {
        EXPECT_EQ(keysOf(entry["AllViewKey"]), keysOf(Word::AllViewKey)) << code;
        for (const auto& [section, texts] : entry.items()) {
            // Or switching back to English would leave some of the other language behind.
            EXPECT_EQ(keysOf(texts), keysOf(table["en"][section])) << code;
            for (const auto& [key, value] : texts.items()) {
                const std::string text = value;
                const std::string builtIn = english.at(section).at(key);
                // EasyDecode must leave a plain label alone, as scrambled and plain texts share
                // the same tables. The English label must also equal the built-in one.
                EXPECT_EQ(Word::EasyDecode(text), code == "en" ? builtIn : text);
                // A mark has to be in both texts or in neither. Its place and the number of times
                // it occurs are not compared.
                for (const char* mark : {"α", "β", "<color", "</color></size>"})
                    EXPECT_EQ(text.find(mark) == text.npos, builtIn.find(mark) == text.npos) << text;
            }
        }
    }
}

TEST(Language, AnEntryMayBeScrambledOrPartialButNotMalformed)
{
    const test::CapturedLog log;
    Word::freshLanguage(
        R"({"AllViewKey": {"Shop": "JhOYhAsFQB21DPsdPQ/M+qSDCtQ+vFk5qNG", "OK": 1}, "Common": {}, "Other": {}})");
    // The first of these entries lacks a section and the second has a number for one. Both are
    // dropped as a whole, so "lost" never replaces the label, and each logs one error.
    Word::freshLanguage(R"({"AllViewKey": {"Shop": "lost"}, "Common": {}})");
    Word::freshLanguage(R"({"AllViewKey": {"Shop": "lost"}, "Common": 3, "Other": {}})");
    EXPECT_EQ(Word::view("Shop"), "A scrambled shop");
    // The number 1 was taken as text, and the key that the entry left out kept its earlier text.
    EXPECT_EQ(Word::view("OK") + Word::view("Yes"), "1Yes");
    EXPECT_THAT(log.errors(), testing::SizeIs(2));
    EXPECT_ANY_THROW(Word::view("Unknown"));
}

TEST(Language, PlaceholdersAreFilledOnlyWithAFirstValue)
{
    EXPECT_EQ(Word::fomatWord("α/β α", "3", "10"), "3/10 3");
    // Inserted text is not searched again, so the α in the value stays. Without a second value β
    // stays too.
    EXPECT_EQ(Word::fomatWord("α/β", "αα"), "αα/β");
    EXPECT_EQ(Word::fomatWord("α/β", {}, "x"), "α/β");
}

TEST(Labels, FollowTheLanguageAndOutliveEachOther)
{
    const Word word;
    const auto label = [](const char* key) -> engine::Text& {
        const auto node = engine::Node().with<engine::Text>().with<SubWord>(key);
        return engine::scene::add(node).require<engine::Text>();
    };
    // A destroyed label must have left the event list, or the change of language below would reach
    // an object that is gone.
    label("Shop").object().destroy();
    engine::Text& gift = label("GetNumber");
    engine::Text& unknown = label("Unknown");
    unknown.setText("own text");
    EXPECT_EQ(gift.text(), "Get PayPal");
    // Hiding and showing must not register the label a second time; the count at the end would
    // then be 3.
    gift.hide();
    gift.show();
    test::runFrames(1);

    const test::CapturedLog log;
    Word::gmLanguageCode("pt_BR");
    EXPECT_EQ(gift.text(), "Pegar PayPal");
    EXPECT_EQ(unknown.text(), "own text");
    EXPECT_EQ(log.count("obj=SubWord"), 2);
}

TEST(Currency, IsWrittenByThePatternOfTheLocale)
{
    // The rows cover rounding that carries over (-999.999 gives 1,000.00), a locale derived from
    // the currency, lower-case and underscore spellings, and Indian grouping. In a pattern the
    // exclamation mark is the place of the symbol, and the parts between semicolons are for
    // positive, negative and zero amounts.
    const struct {
        double amount;
        currencyFormatter::Options options;
        const char* text;
    } cases[] = {
        {12345.5, {}, "$12,345.50"},
        {0, {}, "$0.00"},
        {-999.999, {}, "-$1,000.00"},
        {1234.5, {.currency = "eur"}, "1.234,50\u00A0&#x20ac;"},
        {-12.3, {.locale = "de_CH"}, "$-12.30"},
        {123456789, {.locale = "hi", .decimalDig = 0}, "$12,34,56,789"},
        {1234.5, {.locale = "lv"}, "1234,50\u00A0$"},
        {1234.5, {.locale = "ja"}, "1,234.50$"},
        {7, {.symbol = "x", .pattern = "000.0!", .decimal = ":"}, "007:0x"},
        {0, {.pattern = "0.0;(0.0);no !"}, "no $"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(currencyFormatter::format(row.amount, row.options), row.text);
    EXPECT_ANY_THROW(currencyFormatter::format(1, {.currency = "???"}));
    EXPECT_ANY_THROW(currencyFormatter::format(1, {.locale = "nowhere"}));
}

TEST(Currency, EveryRowOfTheTablesLeadsToAFormat)
{
    // Three digits need no group separator, so "123" appears unbroken whatever the locale. The
    // negative amount below also takes every locale through its negative form.
    for (const std::string& currency : keysOf(currencyFormatter::defaultLocales()))
        EXPECT_THAT(currencyFormatter::format(123, {.currency = currency}), testing::HasSubstr("123"));
    for (const std::string& locale : keysOf(currencyFormatter::locales()))
        EXPECT_THAT(currencyFormatter::format(-123, {.locale = locale}), testing::HasSubstr("123"));
}

TEST(Currency, OfTheRegionFallsBackToTheLanguageAndThenToEnglish)
{
    OtherData::giftCurrency = "IDR";
    OtherData::giftRate = 15000;
    Word::updateLocalCurrency("IDR", "R");
    Word::local = "id-ID";
    // 2 times the rate of 15000 is 30000. The region id-ID alone does not lead to Indonesian
    // separators; they appear once the language code is id.
    EXPECT_EQ(Word::formatCurrency(2), "R30,000.00");
    Word::languageCode = "id";
    EXPECT_THAT(Word::formatCurrency(2, true), testing::EndsWith("30.000"));
}

} // namespace
} // namespace tumblor

// Writes the currency formatter's tables, from ICU's locale data, to standard output:
//
//     cmake --build build/release --target currency-tables
//     build/release/currency-tables > resources/Data/Currency.json

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unicode/decimfmt.h>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>

#include <memory>
#include <set>
#include <span>

namespace {

using Json = nlohmann::json;

/// The game's own rows, which hold over ICU's.
constexpr const char* kOwnRows = R"({
    "symbols": {
        "ARS": "ASR",
        "BRL": "R$",
        "EUR": "&#x20ac;",
        "IDR": "Rp",
        "INR": "&#x20b9;",
        "PHP": "&#x20b1;",
        "USD": "$"
    },
    "defaultLocales": {
        "BRL": "pt_BR",
        "EUR": "de",
        "GBP": "en",
        "IDR": "id",
        "INR": "en_IN",
        "JPY": "ja",
        "PHP": "fil",
        "USD": "en_US"
    },
    "locales": {
        "de": {"p": "#,##0.00\u00a0!", "g": ".", "d": ","},
        "de_CH": {"p": "!\u00a0#,##0.00;!-#,##0.00", "g": "'", "d": "."},
        "en": {"p": "!#,##0.00", "g": ",", "d": "."},
        "en_US_POSIX": {"p": "!\u00a00.00", "g": ",", "d": "."},
        "hi": {"p": "!#,##,##0.00", "g": ",", "d": "."},
        "ja": {"p": "##0.00,#!", "g": ",", "d": "."},
        "lv": {"p": "0.00\u00a0!", "g": "\u00a0", "d": ","}
    }
})";

std::string utf8(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::string withCharacterReferences(const icu::UnicodeString& text)
{
    std::string written;
    for (int i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        written += c < 0x80 ? fmt::format("{:c}", c) : fmt::format("&#x{:x};", c);
    }
    return written;
}

std::span<const icu::Locale> allLocales()
{
    int count = 0;
    const icu::Locale* first = icu::Locale::getAvailableLocales(count);
    return {first, static_cast<std::size_t>(count)};
}

Json formatOf(icu::Locale locale)
{
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    // The formatter writes Latin digits, so it needs the separators that go with those.
    locale.setKeywordValue("numbers", "latn", status);
    const std::unique_ptr<icu::NumberFormat> general(
        icu::NumberFormat::createCurrencyInstance(locale, status));
    auto& format = dynamic_cast<icu::DecimalFormat&>(*general);
    format.setMinimumFractionDigits(2);
    format.setMaximumFractionDigits(2);

    icu::UnicodeString pattern;
    const Symbols& symbols = *format.getDecimalFormatSymbols();
    return {{"p", utf8(format.toPattern(pattern).findAndReplace(u"¤", u"!"))},
            {"g", utf8(symbols.getSymbol(Symbols::kMonetaryGroupingSeparatorSymbol))},
            {"d", utf8(symbols.getSymbol(Symbols::kMonetarySeparatorSymbol))}};
}

/// Makes each locale that writes money as its language does an alias of the language.
void foldIntoAliases(Json& locales)
{
    for (const auto& [name, entry] : locales.items()) {
        const std::string language = icu::Locale(name.c_str()).getLanguage();
        if (name != language && locales.contains(language) && locales[language] == entry)
            entry = {{"h", language}};
    }
}

/// Whether the locale is the usual one of the country whose code begins the currency's.
bool isAtHome(const icu::Locale& locale, const std::string& currency)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale usual("und", locale.getCountry());
    usual.addLikelySubtags(status);
    return currency.starts_with(locale.getCountry()) &&
           std::string_view(usual.getLanguage()) == locale.getLanguage();
}

/// Whether ISO 4217 counts the code among the money in use. The rest are metals, test codes and the code for
/// a region that has no currency.
bool isInUse(const std::string& currency)
{
    static const std::set<std::string> inUse = [] {
        std::set<std::string> codes;
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<UEnumeration, decltype(&uenum_close)> all(
            ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status), uenum_close);
        while (const char* code = U_SUCCESS(status) ? uenum_next(all.get(), nullptr, &status) : nullptr)
            codes.insert(code);
        if (U_FAILURE(status))
            throw std::runtime_error(fmt::format("ICU lists no currencies: {}", u_errorName(status)));
        return codes;
    }();
    return inUse.contains(currency);
}

void addCurrencyOf(const icu::Locale& locale, Json& tables)
{
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, 4> code{};
    ucurr_forLocale(locale.getName(), code.data(), code.size(), &status);
    const std::string currency = utf8(code.data());
    if (U_FAILURE(status) || *locale.getCountry() == '\0' || *locale.getVariant() != '\0' ||
        !isInUse(currency))
        return;
    if (tables["defaultLocales"].contains(currency) && !isAtHome(locale, currency))
        return;

    int length = 0;
    const UChar* symbol =
        ucurr_getName(code.data(), locale.getName(), UCURR_SYMBOL_NAME, nullptr, &length, &status);
    tables["defaultLocales"][currency] = locale.getName();
    tables["symbols"][currency] = withCharacterReferences({symbol, length});
}

/// One row a line, so that a newer ICU makes a readable difference.
void print(const Json& tables)
{
    std::vector<std::string> blocks;
    for (const auto& [name, table] : tables.items()) {
        std::vector<std::string> rows;
        for (const auto& [key, row] : table.items())
            rows.push_back(fmt::format("    \"{}\": {}", key, row.dump(-1, ' ', true)));
        blocks.push_back(fmt::format("  \"{}\": {{\n{}\n  }}", name, fmt::join(rows, ",\n")));
    }
    fmt::print("{{\n{}\n}}\n", fmt::join(blocks, ",\n"));
}

} // namespace

int main()
try {
    Json tables;
    for (const icu::Locale& locale : allLocales()) {
        tables["locales"][locale.getName()] = formatOf(locale);
        addCurrencyOf(locale, tables);
    }
    tables.merge_patch(Json::parse(kOwnRows));
    foldIntoAliases(tables["locales"]);
    print(tables);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}

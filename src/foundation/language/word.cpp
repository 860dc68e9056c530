/*
 * Holds the current texts in static maps and fills their placeholders on lookup. Constructing a
 * Word loads the language table and picks an entry by the device's code; that entry is decoded and
 * laid over the maps, so texts it lacks keep their former wording. Since the state is static, one
 * choice serves all callers. Amounts of money go through currencyFormatter with the region's
 * currency and rate.
 */
#include "foundation/language/word.hpp"

#include "engine/system/resources.hpp"
#include "foundation/basic.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/language/currency_formatter.hpp"
#include "foundation/net_work.hpp"
#include "foundation/strings.hpp"
#include "foundation/utils/maps.hpp"
#include "foundation/utils_log.hpp"
#include "platform/andrio.hpp"
#include "state/local_save.hpp"
#include "state/other_data.hpp"

#include <nlohmann/json.hpp>

#include <array>

namespace tumblor {
namespace {

constexpr const char* kEnglish = "en";

struct Section {
    const char* name;
    Value* texts;
};

// Ties each section name of a table entry to the map it fills; loading and saving both loop over
// this list.
constexpr std::array kSections{
    Section{"AllViewKey", &Word::AllViewKey},
    Section{"Common", &Word::Common},
    Section{"Other", &Word::Other},
};

std::string deviceText(const Value& device, std::string_view key)
{
    return isMissing(device) ? kEnglish : toText(field(device, key));
}

std::string aliasOf(const std::string& code)
{
    const auto found = Word::translate.find(code);
    return found == Word::translate.end() ? code : found->second;
}

/// The code without its region: "pt" of "pt_BR".
std::string languageOf(const std::string& code)
{
    // The alias comes after the cut, so "in_ID" becomes "in" and then "id".
    return code.size() < 2 ? kEnglish : aliasOf(code.substr(0, 2));
}

} // namespace

Value Word::languageJson;

Word::Word() : BFormat("Word")
{
    updateLaguage(Andrio::getSysInfo());
}

std::string Word::view(std::string_view key, Filling first, Filling second)
{
    return fomatWord(toText(field(AllViewKey, key)), first, second);
}

std::string Word::common(std::string_view key, Filling first, Filling second)
{
    return fomatWord(toText(field(Common, key)), first, second);
}

std::string Word::other(std::string_view key, Filling first, Filling second)
{
    return fomatWord(toText(field(Other, key)), first, second);
}

std::string Word::fomatWord(std::string_view text, Filling first, Filling second)
{
    if (!first)
        return std::string(text);
    const std::string filled = replaceAll(text, "α", *first);
    // Works on the text already filled, so a "β" inside the first filling is replaced too.
    return second ? replaceAll(filled, "β", *second) : filled;
}

Value Word::LoadLanguageJson()
{
    return Utils::getDictionaryFromObj(parseJson(engine::resources::read("Data/Language")));
}

void Word::updateLaguage(const Value& device)
{
    languageJson = LoadLanguageJson();
    languageCode = aliasOf(deviceText(device, "langCode"));
    local = deviceText(device, "local");
    // The full code is tried first, such as "pt_BR", then its language, "pt". If neither is in the
    // table, the code becomes "en" and the texts stay as they were.
    if (findAndSelectedLanguageCode(languageCode))
        return;
    languageCode = languageOf(languageCode);
    if (!findAndSelectedLanguageCode(languageCode))
        languageCode = kEnglish;
}

void Word::gmLanguageCode(const std::optional<std::string>& code)
{
    languageCode = languageOf(code ? *code : deviceText(Andrio::getSysInfo(), "langCode"));
    findAndSelectedLanguageCode(languageCode);
    // Sent after the texts have changed, because listeners such as SubWord read them again at
    // once.
    notify(EventID::GM_SWITCH);
}

bool Word::findAndSelectedLanguageCode(std::string_view code)
{
    if (!has(languageJson, code))
        return false;
    // The entry is passed on as JSON text, which freshLanguage parses. A malformed one still
    // counts as found.
    freshLanguage(toText(field(languageJson, code)));
    return true;
}

void Word::freshLanguage(std::string_view entryJson)
{
    Value entry;
    try {
        decodeJson(parseJson(entryJson), entry);
        // Run only for its exceptions: a missing section must throw here, before the merge below,
        // so that a bad entry leaves no map half changed.
        for (const Section& section : kSections)
            Utils::getDictionaryFromObj(entry.at(section.name));
    } catch (const std::exception& failure) {
        UtilsLog::logError(std::string("A malformed language entry is ignored: ") + failure.what());
        return;
    }
    for (const Section& section : kSections)
        Utils::mergeInto(*section.texts, entry.at(section.name));
}

std::string Word::EasyDecode(std::string_view text)
{
    constexpr std::size_t kKeyLength = 8;
    try {
        // The first eight characters of the constant are the key and the last eight the iv. A
        // failure at any step, even a constant that is too short, means that the text is returned
        // as it came, which is how plain texts get through.
        const std::string constant = toText(field(Basic::packagedConfig(), "textDecoderConstant"));
        return NetWork::decrypt(NetWork::cutSalt(text), constant.substr(0, kKeyLength),
                                constant.substr(constant.size() - kKeyLength));
    } catch (const std::exception&) {
        return std::string(text);
    }
}

void Word::decodeJson(const Value& source, Value& target)
{
    // Needs a name of its own: the loop refers into it, and items() of a temporary would dangle.
    const Value map = Utils::getDictionaryFromObj(source);
    for (const auto& [key, value] : map.items()) {
        if (value.is_object())
            decodeJson(value, target[key] = Value::object());
        else
            target[key] = EasyDecode(toText(value));
    }
}

void Word::updateLocalCurrency(const std::string& currency, const std::string& symbol)
{
    // Codes must be in upper case here, since format looks them up that way.
    currencyFormatter::symbols()[currency] = symbol;
}

std::string Word::formatCurrency(double amount, bool wholeNumber)
{
    const auto formatFor = [&](const std::string& locale) {
        return currencyFormatter::format(amount * OtherData::giftRate,
                                         {.currency = OtherData::giftCurrency,
                                          .locale = locale,
                                          .decimalDig = wholeNumber ? 0 : OtherData::giftDig});
    };
    // An unknown locale moves on to the next, and "en" comes last. A currency that the tables lack
    // fails there too, and that exception reaches the caller.
    for (const std::string& locale : {local, languageCode}) {
        try {
            return formatFor(locale);
        } catch (const std::out_of_range&) {
            continue;
        }
    }
    return formatFor(kEnglish);
}

void Word::outputJson()
{
    Value table;
    for (const Section& section : kSections)
        table[kEnglish][section.name] = *section.texts;
    LocalSave::setItem("Language", toJson(table));
}

} // namespace tumblor

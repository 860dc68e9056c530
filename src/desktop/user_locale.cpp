/*
 * Works out the player's language, country and currency from the environment, with American
 * English and dollars to fall back on, and merges that with the config's "device" section.
 */
#include "desktop/user_locale.hpp"

#include "foundation/strings.hpp"
#include "foundation/utils/maps.hpp"

#include <nlohmann/json.hpp>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

namespace tumblor {
namespace {

/// Such as "pt_BR", out of "pt_BR.UTF-8@variant".
std::string localeName()
{
    // The first variable that is set and not empty wins, in the order in which POSIX ranks them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return {value, std::strcspn(value, ".@")};
    }
    return "";
}

/// Empty when the locale is not installed or has no currency.
std::string monetary(nl_item item)
{
    const locale_t locale = newlocale(LC_MONETARY_MASK, "", nullptr);
    if (!locale)
        return "";
    // Copied before the locale is freed, since the text may belong to it. Trimming drops the
    // separator that ends an international symbol, as in "USD ".
    std::string text(trim(nl_langinfo_l(item, locale)));
    freelocale(locale);
    return text;
}

} // namespace

Value userLocale()
{
    std::string name = localeName();
    if (name.empty() || name == "C" || name == "POSIX")
        name = "en_US";
    // "pt_BR" gives "pt" and "BR"; a bare "pt" has no second part, so its country becomes US.
    const std::vector<std::string> parts = split(name, '_');
    // Decides for the symbol as well, so the code and the symbol fall back together.
    const std::string currency = monetary(INT_CURR_SYMBOL);
    return {{"local", name},
            {"langCode", parts[0]},
            {"country", parts.size() > 1 ? parts[1] : "US"},
            {"currencySymbol", currency.empty() ? "$" : monetary(CURRENCY_SYMBOL)},
            {"currency", currency.empty() ? "USD" : currency}};
}

Value deviceInformation(const Value& config)
{
    return Utils::mergeFrom(userLocale(), Utils::getDictionaryFromObj(field(config, "device")));
}

} // namespace tumblor

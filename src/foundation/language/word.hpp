#pragma once

#include "foundation/b_format.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tumblor {

/// The texts that the screens show, in the device's language where the language table has it.
class Word : public BFormat {
public:
    /// What goes in place of a placeholder.
    using Filling = std::optional<std::string_view>;

    /// Chooses the language.
    Word();

    /// Maps of key to text: labels of the screens, messages of the shell, further messages.
    static Value AllViewKey;
    static Value Common;
    static Value Other;

    /// The language table, by language code.
    static Value languageJson;

    /// Empty until the language has been chosen.
    static inline std::string languageCode;

    /// The locale in which money is written.
    static inline std::string local = "en";

    /// Language codes that the table knows by another name.
    static inline const std::map<std::string, std::string, std::less<>> translate{{"in", "id"}};

    /// A text of `AllViewKey`, `Common` or `Other` with its placeholders filled; throws for an unknown key.
    static std::string view(std::string_view key, Filling first = {}, Filling second = {});
    static std::string common(std::string_view key, Filling first = {}, Filling second = {});
    static std::string other(std::string_view key, Filling first = {}, Filling second = {});

    /// Puts `first` for every "α" and `second` for every "β"; without `first` nothing changes.
    static std::string fomatWord(std::string_view text, Filling first, Filling second = {});

    /// Reads the resource "Data/Language".
    static Value LoadLanguageJson();

    /// Chooses the language for the native device information, which may be missing.
    static void updateLaguage(const Value& device);

    /// The debug panel's switch; without a code it goes back to the device's language.
    static void gmLanguageCode(const std::optional<std::string>& code = {});

    /// Applies the table's entry under exactly that code and says whether there is one.
    static bool findAndSelectedLanguageCode(std::string_view code);

    /// Lays an entry of the table over the current texts. A malformed one is logged and changes nothing.
    static void freshLanguage(std::string_view entryJson);

    /// A text of the table, which may be scrambled or plain, as plain text.
    static std::string EasyDecode(std::string_view text);

    /// Decodes every text in a map, or in its JSON text, into the target.
    static void decodeJson(const Value& source, Value& target);

    static void updateLocal(std::string locale) { local = std::move(locale); }
    static const std::string& getCurrentLanguageCode() { return languageCode; }
    static void updateLocalCurrency(const std::string& currency, const std::string& symbol);

    /// An amount in the payout currency of the player's region.
    static std::string formatCurrency(double amount, bool wholeNumber = false);

    /// Saves the current texts, as a language table, under the preference "Language".
    static void outputJson();
};

} // namespace tumblor

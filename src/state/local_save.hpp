#pragma once

#include <string>
#include <string_view>

namespace tumblor {

/// Texts in the preference store, scrambled on the way in. It holds nothing itself, so it needs no object.
class LocalSave {
public:
    static LocalSave Instance;
    static LocalSave& get() { return Instance; }

    /// Reads plain and scrambled values alike; an absent key gives the empty text.
    static std::string getItem(std::string_view key);
    static void setItem(std::string_view key, std::string_view text);

    /// 0 for an absent or negative value; throws for one that is no integer.
    static int getIntItem(std::string_view key);

    static void removeItem(std::string_view key);

    /// Deletes every preference, also those that were not written through here.
    static void clear();

    /// Whether values are stored plain.
    static bool isDebug();

    static std::string LocalEncode(std::string_view text);

    /// Never throws: what cannot be unscrambled is logged and returned as far as it got.
    static std::string LocalDecode(std::string_view stored);
};

inline LocalSave LocalSave::Instance;

} // namespace tumblor

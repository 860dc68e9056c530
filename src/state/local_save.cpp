/*
 * Lays a text format over the preference store, in which a leading mark tells scrambled values
 * from plain ones. Each write chooses the form, while reads go by the mark alone, so both forms
 * can lie side by side.
 */
#include "state/local_save.hpp"

#include "engine/system/preferences.hpp"
#include "foundation/basic.hpp"
#include "foundation/net_work.hpp"
#include "foundation/numbers.hpp"

#include <algorithm>

namespace tumblor {
namespace {

constexpr char kScrambledMark = '-';
// Sealing and unsealing must agree on this length, so a change makes values that are already
// stored unreadable.
constexpr std::size_t kFillerLength = 4;

} // namespace

std::string LocalSave::getItem(std::string_view key)
{
    return LocalDecode(engine::preferences::getString(key));
}

void LocalSave::setItem(std::string_view key, std::string_view text)
{
    // The cipher takes no empty text, and a plain text with the mark would not read back as written.
    const bool plain = text.empty() || (isDebug() && !text.starts_with(kScrambledMark));
    engine::preferences::setString(key, plain ? std::string(text) : LocalEncode(text));
}

int LocalSave::getIntItem(std::string_view key)
{
    const std::string text = getItem(key);
    // The empty text of an absent key is answered before parsing, which accepts only integers.
    // "12" gives 12 and "-3" gives 0.
    return text.empty() ? 0 : std::max(0, parseInt(text));
}

void LocalSave::removeItem(std::string_view key)
{
    engine::preferences::remove(key);
}

void LocalSave::clear()
{
    engine::preferences::clear();
}

bool LocalSave::isDebug()
{
    return Basic::isBrowser();
}

std::string LocalSave::LocalEncode(std::string_view text)
{
    return kScrambledMark + NetWork::seal(text, kFillerLength);
}

std::string LocalSave::LocalDecode(std::string_view stored)
{
    if (!stored.starts_with(kScrambledMark))
        return std::string(stored);
    return NetWork::unseal(stored.substr(1), kFillerLength);
}

} // namespace tumblor

/*
 * Builds the skin catalogue from picture names in onCreate and then answers lookups by game
 * number. onCreate also publishes the object, so Instance works only from then until the
 * destructor runs. Owned counts are read from the preferences once, at the build, and written back
 * at each change.
 */
#include "state/card_manager.hpp"

#include "engine/system/preferences.hpp"
#include "foundation/numbers.hpp"
#include "foundation/strings.hpp"
#include "foundation/utils_log.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace tumblor {
namespace {

constexpr int kIdsPerGame = 10000;

CardManager* published = nullptr;

std::string namePart(const engine::Sprite& picture, std::size_t index)
{
    const auto parts = split(picture.name(), '_');
    if (index >= parts.size())
        throw std::invalid_argument("the picture \"" + picture.name() + "\" is not named for the catalogue");
    return parts[index];
}

template <class Entry>
Entry entryOf(const std::map<int, Entry>& entries, int game)
{
    const auto found = entries.find(game);
    return found == entries.end() ? Entry() : found->second;
}

} // namespace

CardManager::CardManager(Sprites cards, Sprites heads, Sprites backgrounds)
    : List_Cards(std::move(cards)), List_Heads(std::move(heads)), List_Bg(std::move(backgrounds))
{
}

CardManager::~CardManager()
{
    // An older catalogue that is destroyed after a newer one was published must not withdraw the
    // newer one.
    if (published == this)
        published = nullptr;
}

CardManager& CardManager::Instance()
{
    if (!published)
        throw std::logic_error("the skin catalogue has not been built");
    return *published;
}

void CardManager::onCreate()
{
    for (const engine::Sprite& picture : List_Cards) {
        const int game = parseInt(namePart(picture, 0));
        // The place is counted over all games, not within one: "101_Wickett" as the fourth picture
        // gets 101 * 10000 + 3 = 1010003.
        const int id = game * kIdsPerGame + static_cast<int>(List_AllCards.size());
        const int owned = engine::preferences::getInt(std::to_string(id));
        List_AllCards.push_back({id, namePart(picture, 1), picture, owned});
        // A deque keeps its elements in place when it grows at the end. In a vector these pointers
        // would dangle.
        Dic_Cards[game].push_back(&List_AllCards.back());
    }
    for (const engine::Sprite& picture : List_Bg)
        Dic_Bgs[parseInt(namePart(picture, 0))] = picture;
    // Here the number is the second part, as in "head_101"; the other two lists have it first.
    for (const engine::Sprite& picture : List_Heads)
        Dic_Heads[parseInt(namePart(picture, 1))] = picture;
    published = this;
}

CardManager::Cards CardManager::GetSpritesOfNumber(int game) const
{
    return entryOf(Dic_Cards, game);
}

engine::Sprite CardManager::GetBg(int game) const
{
    return entryOf(Dic_Bgs, game);
}

engine::Sprite CardManager::GetHead(int game) const
{
    return entryOf(Dic_Heads, game);
}

void CardManager::AddNumberOfCards(int id, int count)
{
    for (CardInfo& card : List_AllCards) {
        if (card.id != id)
            continue;
        // Added in 64 bits and then limited, so a large count cannot overflow an int.
        card.number = saturated(std::int64_t{card.number} + count);
        SaveNumberOfCards(id, card.number);
        UtilsLog::log(fmt::format("卡片id {0}  增加数量:{1}    总数量:{2}", id, count, card.number));
    }
}

void CardManager::SaveNumberOfCards(int id, int count)
{
    engine::preferences::setInt(std::to_string(id), count);
}

} // namespace tumblor

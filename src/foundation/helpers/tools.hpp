#pragma once

#include "engine/system/log.hpp"
#include "engine/system/random.hpp"
#include "foundation/helpers/scene_object_utility.hpp"
#include "foundation/type_name.hpp"

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

/// Small operations on scene trees, lists and maps.
namespace tumblor::Tools {

/// The descendant of that name or path, hidden or not, or null; direct children come before theirs.
inline engine::Object* GetChild(const engine::Object& parent, std::string_view name)
{
    return parent.search(name);
}

template <class T>
T* GetChild(const engine::Object& parent, std::string_view name)
{
    if (const engine::Object* child = GetChild(parent, name))
        return child->get<T>();
    engine::log::warning("Select " + typeName(typeid(T)) + " Object null");
    return nullptr;
}

/// The component of each direct child, added where it is absent.
template <class T>
std::vector<T*> GetArray(const engine::Object& parent)
{
    std::vector<T*> components;
    for (engine::Object* child : parent.children())
        components.push_back(SceneObjectUtility::GetOrAddComponent<T>(child));
    return components;
}

/// The component of the first child, added when it is absent.
template <class T>
T* GetObject(const engine::Object& parent)
{
    return SceneObjectUtility::GetOrAddComponent<T>(parent.children().at(0));
}

/// Appends the component of every descendant that has one, depth first.
template <class T>
void FindAllChildToList(const engine::Object& parent, std::vector<T*>& list)
{
    for (const engine::Object* child : parent.children())
        std::ranges::copy(child->getAll<T>(), std::back_inserter(list));
}

/// The elements of an array, or the keys of a map.
template <std::ranges::range Range>
auto ToList(const Range& range)
{
    if constexpr (requires { typename Range::mapped_type; }) {
        std::vector<typename Range::key_type> keys;
        keys.reserve(range.size());
        for (const auto& entry : range)
            keys.push_back(entry.first);
        return keys;
    } else {
        return std::vector(std::ranges::begin(range), std::ranges::end(range));
    }
}

template <class List>
void Swap(List& list, std::size_t first, std::size_t second)
{
    std::swap(list.at(first), list.at(second));
}

/// Shuffles so that every element leaves its place.
template <class List>
List& SortRandom(List& list)
{
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        Swap(list, i, engine::random::integer(0, i));
    return list;
}

/// So many of the elements, shuffled; throws when there are fewer.
template <class List>
auto GetRandomChilds(const List& list, std::size_t count)
{
    auto picks = ToList(list);
    if (count > picks.size())
        throw std::out_of_range("more picks than elements");
    SortRandom(picks);
    picks.erase(picks.begin() + static_cast<std::ptrdiff_t>(count), picks.end());
    return picks;
}

/// Whether they are equally long and the second has every element of the first.
template <class List>
bool ListEquals(const List& first, const List& second)
{
    const auto isInSecond = [&](const auto& item) { return std::ranges::find(second, item) != second.end(); };
    return first.size() == second.size() && std::ranges::all_of(first, isInSecond);
}

/// Replaces an element, and says whether there was one at that index.
template <class List>
bool UpdateListByItem(List& list, int index, const typename List::value_type& item)
{
    if (index < 0 || index >= std::ssize(list))
        return false;
    list[index] = item;
    return true;
}

template <class Map>
void AddOrUpdate(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value)
{
    map.insert_or_assign(key, value);
}

template <class Map>
void AddRange(Map& map, const Map& more, bool overwrite)
{
    for (const auto& [key, value] : more)
        if (overwrite || !map.contains(key))
            AddOrUpdate(map, key, value);
}

template <class Map>
std::optional<typename Map::mapped_type> TryGet(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

} // namespace tumblor::Tools

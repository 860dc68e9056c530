/*
 * Finds an object by walking a path down from the scene's root. objectAt() cuts the path at its
 * slashes, and follow() leads from the objects reached so far to those that fit the next name. All
 * matches are carried along, not just the first, so "Shop/Title" succeeds even if only the second
 * Shop holds a Title.
 */
#include "drive/object_path.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"

#include <algorithm>
#include <charconv>

namespace tumblor {
namespace {

using engine::Object;

bool isNamed(const Object& object, std::string_view name)
{
    const std::string_view own = object.name;
    return own.starts_with(name) &&
           (own.size() == name.size() || own.substr(name.size()) == engine::kCloneSuffix);
}

/// An object's children come before anything deeper, as in Object::search.
void collectNamed(const Object& scope, std::string_view name, std::vector<Object*>& found)
{
    const std::vector<Object*> children = scope.children();
    std::copy_if(children.begin(), children.end(), std::back_inserter(found),
                 [name](const Object* child) { return isNamed(*child, name); });
    for (const Object* child : children)
        collectNamed(*child, name, found);
}

/// What one step of a path, "name" or "name[index]", leads to.
std::vector<Object*> follow(const std::vector<Object*>& scopes, std::string_view step)
{
    const std::size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
    std::vector<Object*> found;
    for (const Object* scope : scopes)
        collectNamed(*scope, step.substr(0, bracket), found);
    // Comes before the index is applied, so [0] is the first visible match if there is one. Within
    // both groups the search order stays.
    std::stable_partition(found.begin(), found.end(),
                          [](const Object* object) { return object->isVisible(); });
    if (bracket == step.npos)
        return found;

    // Starts out of range, so an index that cannot be read leads to nothing.
    std::size_t index = found.size();
    std::from_chars(step.data() + bracket + 1, step.data() + step.size(), index);
    return index < found.size() ? std::vector{found[index]} : std::vector<Object*>();
}

} // namespace

Object* objectAt(std::string_view path)
{
    std::vector<Object*> found{&engine::scene::root()};
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        found = follow(found, path.substr(start, end - start));
        start = end + 1;
    }
    return found.empty() ? nullptr : found.front();
}

} // namespace tumblor

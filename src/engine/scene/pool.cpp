/*
 * Hands out copies of one template and tells free from taken by the active flag alone, so hiding a
 * copy by any route frees it for the next take.
 */
#include "engine/scene/pool.hpp"

#include "engine/scene/scene.hpp"

#include <algorithm>

namespace engine {

Pool::Pool(std::string name, Template build, int size) : name_(std::move(name)), build_(std::move(build))
{
    for (int i = 0; i < size; ++i)
        grow();
}

Object& Pool::grow()
{
    return *objects_.emplace_back(scene::add(build_().named(name_).hidden()));
}

Object& Pool::take()
{
    // A destroyed copy leaves an empty Ref, which is passed over here and keeps its place in the
    // list until destroyAll.
    const auto free = std::find_if(objects_.begin(), objects_.end(),
                                   [](const Ref<Object>& object) { return object && !object->isActive(); });
    Object& taken = free == objects_.end() ? grow() : **free;
    taken.show();
    return taken;
}

void Pool::returnAll() const
{
    for (const Ref<Object>& object : objects_)
        if (object)
            object->hide();
}

void Pool::destroyAll()
{
    for (const Ref<Object>& object : std::exchange(objects_, {}))
        if (object)
            object->destroy();
}

} // namespace engine

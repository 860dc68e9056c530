/*
 * Keeps templates in a map under their resource keys, where a later definition replaces an earlier
 * one, and builds a new tree for each instantiate.
 */
#include "engine/scene/template.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/resources.hpp"

#include <map>

namespace engine {
namespace {

std::map<std::string, Template> packaged;

} // namespace

void defineTemplate(std::string_view name, Template build)
{
    packaged[resources::keyOf(name)] = std::move(build);
}

Template loadTemplate(std::string_view name)
{
    const auto found = packaged.find(resources::keyOf(name));
    if (found == packaged.end())
        throw std::runtime_error("no template named " + std::string(name));
    return found->second;
}

Object& instantiate(std::string_view name, Object* parent)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    const std::string copyName = std::string(name.substr(name.rfind('/') + 1)).append(kCloneSuffix);
    return scene::add(loadTemplate(name)().named(copyName), parent);
}

} // namespace engine

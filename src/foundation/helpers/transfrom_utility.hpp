#pragma once

#include "engine/scene/template.hpp"
#include "foundation/helpers/scene_object_utility.hpp"
#include "foundation/helpers/tools.hpp"

/// Finding, making and moving the children of scene objects. Misuse is logged as an error and gives null.
namespace tumblor::TransfromUtility {

/// The descendant of that name or path, hidden or not; direct children come before theirs.
engine::Object* GetChild(const engine::Object* parent, std::string_view name);

template <class T>
T* GetChild(const engine::Object* parent, std::string_view name)
{
    if (!SceneObjectUtility::isThere(parent, "传入父物体为空。无法获取子物体"))
        return nullptr;
    const engine::Object* child = GetChild(parent, name);
    if (!SceneObjectUtility::isThere(child, "递归查找对象为空。获取失败"))
        return nullptr;
    return SceneObjectUtility::GetComponent<T>(child);
}

/// The direct children.
std::vector<engine::Object*> GetChild(const engine::Object& parent);

/// The component of each direct child, null where it has none.
template <class T>
std::vector<T*> GetArray(const engine::Object& parent)
{
    std::vector<T*> components;
    for (const engine::Object* child : parent.children())
        components.push_back(child->get<T>());
    return components;
}

using Tools::FindAllChildToList;

/// The names down to the object joined with "/", from the top of the scene or from below `root`.
std::string GetPath(const engine::Object* object, const engine::Object* root = nullptr);
std::string GetTransformPath(const engine::Object* object, const engine::Object* root = nullptr);

/// Moves the child under the parent, to its origin, unturned and unscaled.
void AddChildNodeToParentNode(engine::Object& parent, engine::Object& child);

/// A new child at the parent's origin: an empty one, or a copy of a template.
engine::Object& CreateChild(engine::Object& parent, const std::string& name = "");
engine::Object& CreateChild(engine::Object& parent, const engine::Template& model, const std::string& name);

/// Moves an object, or a component's object, under a parent without moving it in the world.
void SetParent(engine::Object* object, engine::Object* parent);
void SetParent(const engine::Component* component, engine::Object* parent);

void SetActive(engine::Object* object, bool active);

/// Turns the object's z axis that fraction of the way towards a direction.
void LookAtTarget(engine::Vec3 direction, engine::Object& object, float speed);
void LookToTarget(engine::Vec3 direction, engine::Object& object, float speed);

} // namespace tumblor::TransfromUtility

/*
 * Finds, names, creates, attaches and turns objects in the scene tree. Calls that take pointers
 * log an error when one is null, while those that take references expect the object to exist.
 * Local placement and world rotation are left to the scene object helpers, so both follow the same
 * rules.
 */
#include "foundation/helpers/transfrom_utility.hpp"

#include "engine/scene/scene.hpp"

#include <glm/ext/quaternion_common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace tumblor::TransfromUtility {

using namespace engine;
using SceneObjectUtility::isThere;

Object* GetChild(const Object* parent, std::string_view name)
{
    if (!isThere(parent, "传入的 父物体为空，无法获取子物体"))
        return nullptr;
    // An empty name is refused before the search, with its own message.
    if (name.empty()) {
        log::error("子物体名字不能为空");
        return nullptr;
    }
    return Tools::GetChild(*parent, name);
}

std::vector<Object*> GetChild(const Object& parent)
{
    return parent.children();
}

std::string GetPath(const Object* object, const Object* root)
{
    if (!isThere(object, "传入 go 对象为空，无法获取"))
        return "";
    const Object* parent = object->parent();
    // Recursion climbs until the parent is null or the root, whose own name is left out: for a/b/c
    // with root a the result is "b/c". A root that is not an ancestor has no effect, and the path
    // starts at the topmost object.
    return parent && parent != root ? GetPath(parent, root) + '/' + object->name : object->name;
}

std::string GetTransformPath(const Object* object, const Object* root)
{
    return GetPath(object, root);
}

void AddChildNodeToParentNode(Object& parent, Object& child)
{
    child.setParent(&parent);
    // Resetting the local pose drops the child's earlier placement, so it takes the default pose
    // within its new parent.
    SceneObjectUtility::SetLocal(&child);
}

Object& CreateChild(Object& parent, const std::string& name)
{
    return scene::create(name.empty() ? "child" : name, &parent);
}

Object& CreateChild(Object& parent, const Template& model, const std::string& name)
{
    const Node copy = model();
    // The copy gets the default pose before it joins the scene, replacing whatever pose the
    // template gave it.
    SceneObjectUtility::SetLocal(&copy.object());
    return scene::add(name.empty() ? copy : copy.named(name), &parent);
}

void SetParent(Object* object, Object* parent)
{
    // The parent is checked only if the object is there, so one call logs at most one error.
    if (isThere(object, "传入的 go 对象为空，无法设置父物体") &&
        isThere(parent, "传入的 父物体 为空，无法设置"))
        object->setParentInPlace(parent);
}

void SetParent(const Component* component, Object* parent)
{
    // The check has to come before `object()`, which needs an existing component.
    if (component)
        SetParent(&component->object(), parent);
    else
        log::error("传入的 trnas 对象为空，无法设置父物体");
}

void SetActive(Object* object, bool active)
{
    if (isThere(object, "传入的 trans 对象为空"))
        object->setActive(active);
}

void LookAtTarget(Vec3 direction, Object& object, float speed)
{
    // A zero vector has no direction; the angles below would come out as 0 and turn the object to
    // face +Z.
    if (direction == Vec3(0))
        return;
    // Upward directions give a negative pitch: (0, 1, 0) yields -90 degrees, while (1, 0, 0)
    // yields pitch 0 and yaw 90.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    const float yaw = std::atan2(direction.x, direction.z);
    const Quat facing = fromAngles(glm::degrees(Vec3(pitch, yaw, 0)));
    // The speed is the share of the remaining turn made in this call: 0.25 covers a quarter, and 1
    // or more faces the direction at once.
    const Quat turned = glm::slerp(object.worldRotation(), facing, std::clamp(speed, 0.0F, 1.0F));
    SceneObjectUtility::SetWorld(&object, {object.worldPosition(), turned, object.scale});
}

void LookToTarget(Vec3 direction, Object& object, float speed)
{
    LookAtTarget(direction, object, speed);
}

} // namespace tumblor::TransfromUtility

/*
 * Changes scene objects through pointers that may be null. Each operation first asks one shared
 * check, which logs the caller's complaint and reports whether to go on. The overloads that copy
 * from a model or take angles convert their input and hand it to the basic setters.
 */
#include "foundation/helpers/scene_object_utility.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/log.hpp"

#include <glm/ext/quaternion_common.hpp>

namespace tumblor::SceneObjectUtility {

using namespace engine;

namespace {

constexpr std::string_view kCannotAssign = "传入go 对象为空，无法进行赋值";

Pose worldPose(const Object& object)
{
    // Position and rotation are world values, but the scale is the object's own local one.
    return {object.worldPosition(), object.worldRotation(), object.scale};
}

} // namespace

bool isThere(const Object* object, std::string_view complaint)
{
    if (!object)
        log::error(complaint);
    return object != nullptr;
}

void SetActive(Object* object, bool active)
{
    if (isThere(object, "传入对象为空，无法设置显隐状态"))
        object->setActive(active);
}

void SetActive(bool active, std::initializer_list<Object*> objects)
{
    for (Object* object : objects) {
        // Objects ahead of the missing one have already been switched and stay so.
        if (!isThere(object, "传入的可变对象为空"))
            return;
        object->setActive(active);
    }
}

Object* CreateEmpty(const Object* object, const std::string& name, Object* parent, const std::string& tag)
{
    // The object serves only as a condition here; nothing is copied from it.
    if (!isThere(object, "传入的对象为空，无法加载实体对象"))
        return nullptr;
    Object& created = scene::create(name, parent);
    created.tag = tag;
    return &created;
}

void SetLocal(Object* object, const Pose& pose)
{
    // The cast assigns just the pose part, leaving the rest of the object, such as its name and
    // tag, as it was.
    if (isThere(object, kCannotAssign))
        static_cast<Pose&>(*object) = pose;
}

void SetLocal(Object* object, const Object& model)
{
    SetLocal(object, worldPose(model));
}

void SetLocalPosition(Object* object, Vec3 position)
{
    if (isThere(object, "go 对象为空，无法设置位置"))
        object->position = position;
}

void SetLocalRotation(Object* object, const Quat& rotation)
{
    if (isThere(object, kCannotAssign))
        object->rotation = rotation;
}

void SetLocalRotation(Object* object, Vec3 degrees)
{
    SetLocalRotation(object, fromAngles(degrees));
}

void SetLocalScale(Object* object, Vec3 scale)
{
    if (isThere(object, kCannotAssign))
        object->scale = scale;
}

void SetWorld(Object* object, const Pose& pose)
{
    if (!isThere(object, kCannotAssign))
        return;
    const Object* parent = object->parent();
    object->setWorldPosition(pose.position);
    // A world rotation is the parent's times the local one, so the parent's is divided out: under
    // a parent turned 90 degrees about an axis, a wanted 120 about that axis is stored as 30.
    object->rotation = parent ? glm::inverse(parent->worldRotation()) * pose.rotation : pose.rotation;
    object->scale = pose.scale;
}

void SetWorld(Object* object, const Object& model)
{
    SetWorld(object, worldPose(model));
}

} // namespace tumblor::SceneObjectUtility

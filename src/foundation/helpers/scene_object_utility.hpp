#pragma once

#include "engine/scene/component.hpp"

#include <initializer_list>

/// Operations on a scene object that may be missing, in which case they log an error and do nothing.
namespace tumblor::SceneObjectUtility {

/// Whether the object is there; logs the complaint when it is not.
bool isThere(const engine::Object* object, std::string_view complaint);

template <class T>
T* GetComponent(const engine::Object* object)
{
    return isThere(object, "传入的 go 对象为空，获取组件失败") ? object->get<T>() : nullptr;
}

template <class T>
T* AddComponent(engine::Object* object)
{
    return isThere(object, "传入的 go 对象为空，添加组件失败") ? &object->add<T>() : nullptr;
}

template <class T>
T* GetOrAddComponent(engine::Object* object)
{
    if (!isThere(object, "传入 go 对象为空，无法获取添加对象"))
        return nullptr;
    T* existing = object->get<T>();
    return existing ? existing : &object->add<T>();
}

void SetActive(engine::Object* object, bool active);

/// Stops at the first object that is missing.
void SetActive(bool active, std::initializer_list<engine::Object*> objects);

/// A new, empty object, made on behalf of an existing one.
engine::Object* CreateEmpty(const engine::Object* object, const std::string& name,
                            engine::Object* parent = nullptr, const std::string& tag = "");

/// Places an object within its parent: at a pose, or at the world position and rotation of another object.
void SetLocal(engine::Object* object, const engine::Pose& pose = {});
void SetLocal(engine::Object* object, const engine::Object& model);

void SetLocalPosition(engine::Object* object, engine::Vec3 position);
void SetLocalRotation(engine::Object* object, const engine::Quat& rotation);
void SetLocalRotation(engine::Object* object, engine::Vec3 degrees);
void SetLocalScale(engine::Object* object, engine::Vec3 scale);

/// Places an object in the world; the scale stays a local one.
void SetWorld(engine::Object* object, const engine::Pose& pose = {});
void SetWorld(engine::Object* object, const engine::Object& model);

} // namespace tumblor::SceneObjectUtility

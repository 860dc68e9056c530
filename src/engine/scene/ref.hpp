#pragma once

#include "engine/scene/object.hpp"

#include <stdexcept>

namespace engine {

/// Points at an object or a component, and is empty once that is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : Ref(&target) {}

    Ref(T* target) : target_(target)
    {
        if (!target)
            return;
        if constexpr (std::is_same_v<T, Object>)
            owner_ = target->weak_from_this();
        else
            owner_ = target->object().weak_from_this();
        object_ = owner_.lock().get();
    }

    T* get() const { return owner_.expired() || object_->isDestroyed() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        T* target = get();
        if (!target)
            throw std::logic_error("use of an object that is missing or destroyed");
        return *target;
    }

private:
    T* target_ = nullptr;
    const Object* object_ = nullptr;
    std::weak_ptr<Object> owner_;
};

} // namespace engine

#pragma once

#include "engine/scene/template.hpp"

namespace engine {

/// Copies of a template that are used again and again. A copy is free while it is inactive, and more are made
/// when none is. They belong to the scene, and stay there until destroyAll.
class Pool {
public:
    Pool(std::string name, Template build, int size);

    /// A free copy, activated.
    Object& take();
    /// Frees every copy, and leaves it under its parent.
    void returnAll() const;
    void destroyAll();

    const std::vector<Ref<Object>>& objects() const { return objects_; }

private:
    Object& grow();

    std::string name_;
    Template build_;
    std::vector<Ref<Object>> objects_;
};

} // namespace engine

#pragma once

#include "engine/scene/component.hpp"

#include <initializer_list>

namespace engine {

/// Points of a rectangle, for anchors and pivots.
namespace edge {
constexpr Vec2 kTop{0.5F, 1};
constexpr Vec2 kBottom{0.5F, 0};
constexpr Vec2 kLeft{0, 0.5F};
constexpr Vec2 kRight{1, 0.5F};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomRight{1, 0};
} // namespace edge

/// A tree of objects that is being put together, before it enters the scene. Copies share the same object,
/// and every call changes that object and hands it on:
///
///     Node("badge", {icon, label}).size(200, 80).anchor(edge::kTop).at(0, -60).with<Pulse>()
class Node {
public:
    explicit Node(std::string_view name = "", std::initializer_list<Node> children = {});
    Node(const Node&);
    Node& operator=(const Node&);
    ~Node();

    Object& object() const { return *object_; }

    const Node& named(std::string_view name) const;
    const Node& at(float x, float y, float z = 0) const;
    const Node& size(float width, float height) const;
    /// The point of the parent that `at` is measured from.
    const Node& anchor(Vec2 point) const;
    const Node& pivot(Vec2 point) const;
    /// Covers the parent but for a margin.
    const Node& fill(float margin = 0) const;
    const Node& fill(float left, float top, float right, float bottom) const;
    const Node& scaled(float factor) const;
    /// Anticlockwise on the screen.
    const Node& turned(float degrees) const;
    const Node& turned(Vec3 degrees) const;
    const Node& hidden() const;
    const Node& smoothed() const;

    /// Adds children, on top of those it has.
    const Node& holding(std::initializer_list<Node> children) const;

    /// Adds a component.
    template <class T, class... Arguments>
    const Node& with(Arguments&&... arguments) const
    {
        object_->add<T>(std::forward<Arguments>(arguments)...);
        return *this;
    }

    /// Adjusts a component that it has.
    template <class T, class Adjust>
    const Node& adjust(Adjust&& change) const
    {
        change(object_->require<T>());
        return *this;
    }

private:
    std::shared_ptr<Object> object_;
};

} // namespace engine

/*
 * Builds object trees by chained calls that each write straight to the shared object. The calls
 * are const because they change the object and not the handle, which lets temporaries and the
 * elements of an initializer list be chained too. Later calls overwrite what earlier ones set, so
 * their order matters where they touch the same fields.
 */
#include "engine/scene/node.hpp"

namespace engine {

Node::Node(std::string_view name, std::initializer_list<Node> children)
    : object_(std::make_shared<Object>(std::string(name)))
{
    holding(children);
}

// Out of line, because templates make thousands of these calls.
Node::Node(const Node&) = default;
Node& Node::operator=(const Node&) = default;
Node::~Node() = default;

const Node& Node::named(std::string_view name) const
{
    object_->name = name;
    return *this;
}

const Node& Node::at(float x, float y, float z) const
{
    object_->position = {x, y, z};
    return *this;
}

const Node& Node::size(float width, float height) const
{
    object_->size = {width, height};
    return *this;
}

const Node& Node::anchor(Vec2 point) const
{
    // With both anchors on one point the parent's size adds nothing, and the object's size is
    // taken as it is.
    object_->anchorMin = object_->anchorMax = point;
    return *this;
}

const Node& Node::pivot(Vec2 point) const
{
    object_->pivot = point;
    return *this;
}

const Node& Node::fill(float margin) const
{
    return fill(margin, margin, margin, margin);
}

const Node& Node::fill(float left, float top, float right, float bottom) const
{
    // Must come first, as it resets the size and position that are set next. With a centred pivot,
    // margins of 10 left, 20 top, 30 right and 40 bottom give a size of (-40, -60) relative to the
    // parent and an offset of (-10, 10).
    object_->fillParent();
    return size(-left - right, -top - bottom).at((left - right) / 2, (bottom - top) / 2);
}

const Node& Node::scaled(float factor) const
{
    object_->scale = Vec3(factor);
    return *this;
}

const Node& Node::turned(float degrees) const
{
    return turned({0, 0, degrees});
}

const Node& Node::turned(Vec3 degrees) const
{
    object_->rotation = fromAngles(degrees);
    return *this;
}

const Node& Node::hidden() const
{
    object_->hide();
    return *this;
}

const Node& Node::smoothed() const
{
    object_->setSmoothed(true);
    return *this;
}

const Node& Node::holding(std::initializer_list<Node> children) const
{
    // A child that already has a parent is moved here, not copied, even when it comes through
    // another copy of its Node.
    for (const Node& child : children)
        object_->adopt(child.object_);
    return *this;
}

} // namespace engine

/*
 * Keeps the tree of objects and works out whether each is visible and where it is. Entering the
 * scene creates the components of a branch before refreshing its visibility; later changes of
 * activity or parent pass through the same refresh, which carries them down to the components.
 * Destroying hides and marks a branch at once but leaves its removal to SceneAccess, and lookups
 * skip marked objects. Places are not stored but computed by walking up the parents, either from
 * the present pose or from the smoothed one for drawing.
 */
#include "engine/scene/object.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/scene_access.hpp"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

void Object::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    refreshVisibility();
}

/// The whole branch changes before any hook runs, so that hooks see a settled tree.
void Object::refreshVisibility()
{
    std::vector<Object*> changed;
    const auto refresh = [&changed](const auto& self, Object& object) -> void {
        // The test of inScene_ comes first because an object outside the scene may have no parent
        // to ask.
        const bool visible =
            object.inScene_ && object.active_ && !object.destroyed_ && object.parent_->visible_;
        // Children depend on this object only through its visibility, so when that stays the same
        // the branch below needs no visit.
        if (visible == object.visible_)
            return;
        // Smoothing is skipped so that an object shown again appears in its place instead of
        // gliding there from an old pose.
        object.visible_ = visible;
        object.timesHidden_ += visible ? 0 : 1;
        object.skipSmoothing();
        changed.push_back(&object);
        for (const auto& child : object.children_)
            self(self, *child);
    };
    refresh(refresh, *this);

    SceneAccess::noteChange();
    // Goes by index, since a hook may add a component and so move the vector's storage.
    for (Object* object : changed)
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->refreshRunning();
}

void Object::listTree(std::vector<Object*>& objects)
{
    objects.push_back(this);
    for (const auto& child : children_)
        child->listTree(objects);
}

void Object::enterScene()
{
    std::vector<Object*> objects;
    listTree(objects);
    // The whole branch is marked before the first hook, so that a component which a hook adds
    // anywhere in it is created by attach at once. The loop below may meet that component again,
    // but create runs its hook only once.
    for (Object* object : objects)
        object->inScene_ = true;
    for (Object* object : objects)
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->create();
    refreshVisibility();

    // An onCreate hook may have made part of the branch visible before its components existed.
    for (Object* object : objects)
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->refreshRunning();
}

void Object::destroy()
{
    if (destroyed_)
        return;
    // The onDisable hooks still find their parts.
    hide();
    // Listed after hide, so that objects which the onDisable hooks put into the branch are marked
    // as well.
    std::vector<Object*> objects;
    listTree(objects);
    for (Object* object : objects)
        object->destroyed_ = true;
    SceneAccess::removeAtEndOfFrame(*this);
}

void Object::destroyChildren()
{
    // children() answers a separate list, which stays valid when hooks change the tree.
    for (Object* child : children())
        child->destroy();
}

Object* Object::parent() const
{
    // The root is kept from callers: an object at the top of the scene seems to have no parent,
    // just like one outside it.
    return parent_ == &SceneAccess::root() ? nullptr : parent_;
}

void Object::adopt(const std::shared_ptr<Object>& child)
{
    // Leaves the old parent first, so that the child is never listed twice. Visibility is not
    // refreshed here; setParent does that afterwards.
    if (child->parent_)
        std::erase(child->parent_->children_, child);
    child->parent_ = this;
    children_.push_back(child);
}

void Object::setParent(Object* parent)
{
    // Starts at the new parent itself, so an object cannot become its own parent either. It throws
    // before anything has changed.
    for (const Object* above = parent; above; above = above->parent_)
        if (above == this)
            throw std::logic_error(fmt::format("{} cannot be put below itself", name));
    (parent ? *parent : SceneAccess::root()).adopt(shared_from_this());
    // The new parent's branch was marked before this object joined it, so this object has to be
    // destroyed on its own.
    if (parent_->destroyed_)
        destroy();
    refreshVisibility();
}

void Object::setParentInPlace(Object* parent)
{
    // Taken before the move, while the old parents still count. Only position and rotation are
    // kept in the world; the scale stays relative to the new parent.
    const Vec3 place = worldPosition();
    const Quat turn = worldRotation();
    setParent(parent);
    setWorldPosition(place);
    rotation = glm::inverse(parent_->worldRotation()) * turn;
    skipSmoothing();
}

std::vector<Object*> Object::children() const
{
    std::vector<Object*> living;
    for (const auto& child : children_)
        if (!child->destroyed_)
            living.push_back(child.get());
    return living;
}

Object* Object::find(std::string_view path) const
{
    // Without a slash, substr(0, npos) is the whole path, and the child of that name is the
    // answer.
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->destroyed_ || child->name != path.substr(0, slash))
            continue;
        // A failure below one child goes on to the next of the same name: with two children called
        // arm, arm/hand is found even if only the second has a hand.
        if (Object* found = slash == path.npos ? child.get() : child->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Object* Object::search(std::string_view path) const
{
    // The path is tried from this object first and then from each child in turn, depth first, so a
    // direct child wins over a deeper object of the same name.
    if (Object* found = find(path))
        return found;
    for (const auto& child : children_)
        if (Object* found = child->search(path))
            return found;
    return nullptr;
}

Object& Object::requirePart(std::string_view path) const
{
    Object* found = search(path);
    if (!found)
        failToFind(path);
    return *found;
}

void Object::failToFind(std::string_view what) const
{
    throw std::runtime_error(fmt::format("{} has no {}", name, what));
}

Component& Object::attach(std::unique_ptr<Component> component)
{
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // Outside the scene the component waits for enterScene, which creates it with the rest of its
    // branch.
    if (inScene_) {
        added.create();
        added.refreshRunning();
    }
    return added;
}

Rect Object::rectWithin(const Rect& parentRect) const
{
    // The size is added to the part of the parent that the anchors span: a parent 200 wide,
    // anchors from 0 to 1 and a size of -40 give 160. The pivot is the origin, so at 0.5 that runs
    // from -80 to 80.
    const Vec2 extent = parentRect.size() * (anchorMax - anchorMin) + size;
    return {-pivot * extent, (1.0F - pivot) * extent};
}

Rect Object::parentRect() const
{
    return parent_ ? parent_->rect() : Rect{};
}

Rect Object::rect() const
{
    // Equal anchors span nothing of the parent, so its rectangle, which might take a walk further
    // up, is not asked for.
    return rectWithin(anchorMin == anchorMax ? Rect{} : parentRect());
}

void Object::fillParent()
{
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    size = Vec2(0);
    position = Vec3(0);
}

Vec3 Object::anchorPoint(const Rect& parentRect) const
{
    // The point between the anchors that corresponds to the pivot; position is measured from it.
    // Anchors at 0 and 1 with a pivot of 0.5 give the middle of the parent.
    return {parentRect.min + parentRect.size() * glm::mix(anchorMin, anchorMax, pivot), 0};
}

Mat4 Object::worldMatrix() const
{
    // The root still gives the rectangle for the anchors, but its own matrix is left out, because
    // parent() hides it.
    const Mat4 local = Pose{position + anchorPoint(parentRect()), rotation, scale}.matrix();
    return parent() ? parent_->worldMatrix() * local : local;
}

Vec3 Object::worldPosition() const
{
    // The object's own rotation and scale turn about this point, so they do not move it.
    const Vec3 local = position + anchorPoint(parentRect());
    return parent() ? transformPoint(parent_->worldMatrix(), local) : local;
}

void Object::setWorldPosition(Vec3 world)
{
    if (parent()) {
        Mat4 toWorld = parent_->worldMatrix();
        // Panels are flattened to a depth of 0, which cannot be inverted.
        if (Vec3(toWorld[2]) == Vec3(0))
            toWorld[2].z = 1;
        world = transformPoint(glm::inverse(toWorld), world);
    }
    position = world - anchorPoint(parentRect());
}

Quat Object::worldRotation() const
{
    return parent() ? parent_->worldRotation() * rotation : rotation;
}

void Object::setSmoothed(bool smoothed)
{
    // Holding a pose is what marks an object as smoothed. It begins with the present one, so that
    // nothing jumps when smoothing is switched on.
    poseBeforeStep_ = smoothed ? std::optional<Pose>(*this) : std::nullopt;
    SceneAccess::noteChange();
}

void Object::skipSmoothing()
{
    if (poseBeforeStep_)
        *poseBeforeStep_ = static_cast<const Pose&>(*this);
}

Mat4 Object::drawnMatrix(const Rect& parentRect) const
{
    // Goes from the pose before the step to the present one: x from 10 to 20 at a fraction of 0.25
    // is drawn at 12.5. The anchor point is added after the blend and is not smoothed itself.
    Pose pose = poseBeforeStep_ ? mix(*poseBeforeStep_, *this, scene::stepFraction()) : Pose(*this);
    pose.position += anchorPoint(parentRect);
    return pose.matrix();
}

Mat4 Object::drawnWorldMatrix() const
{
    // Uses the parents' drawn matrices too, so that a child stays attached to a smoothed parent.
    return parent() ? parent_->drawnWorldMatrix() * drawnMatrix(parentRect()) : drawnMatrix();
}

} // namespace engine

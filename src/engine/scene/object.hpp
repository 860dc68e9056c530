#pragma once

#include "engine/scene/math.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

/// A thing in the scene: a named place in a tree, which components give a look and a behaviour.
///
/// Its `position`, `rotation` and `scale` are relative to its parent. On the screen it also covers a
/// rectangle, which hangs from the parent's rectangle by two anchors; with the default anchors `position` is
/// simply the offset of its centre from the parent's centre and `size` is its size.
class Object : public Pose, public std::enable_shared_from_this<Object> {
public:
    /// Objects are made through a Node, or with scene::create.
    explicit Object(std::string objectName);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag;

    Vec2 size{0};        ///< on top of the span between the anchors
    Vec2 anchorMin{0.5}; ///< (0, 0) is the parent's bottom left, (1, 1) its top right
    Vec2 anchorMax{0.5};
    Vec2 pivot{0.5};     ///< the point of its own rectangle that `position` places
    float alpha = 1;     ///< fades its pictures and texts and those of all below it
    bool locked = false; ///< it and all below it still catch the pointer, but ignore it

    /// Shows or hides it, and with it everything below it. Hiding stops the routines of all of them.
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    bool isActive() const { return active_; }
    /// In the scene and active, like everything above it.
    bool isVisible() const { return visible_; }

    /// Hides it at once and removes it, with everything below it, at the end of the frame.
    void destroy();
    void destroyChildren();
    bool isDestroyed() const { return destroyed_; }

    /// Nothing for an object at the top of the scene.
    Object* parent() const;
    /// Makes it the last child, which is drawn on top; without a parent it moves to the top of the scene.
    void setParent(Object* parent);
    /// The same, without moving it in the world.
    void setParentInPlace(Object* parent);
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Object*> children() const;

    /// Walks the visible children in drawing order. The tree must not change meanwhile.
    template <class Visit>
    void forEachVisibleChild(Visit&& visit) const
    {
        for (const auto& child : children_)
            if (child->visible_)
                visit(*child);
    }

    /// The object at a path of child names such as "main/title", hidden or not.
    Object* find(std::string_view path) const;
    /// Like find, but when nothing is there it tries again from each child in turn, and so on down.
    Object* search(std::string_view path) const;
    /// The object that search finds, or its component. Throws when there is none.
    template <class T = Object>
    T& part(std::string_view path) const
    {
        if constexpr (std::is_same_v<T, Object>)
            return requirePart(path);
        else
            return requirePart(path).require<T>();
    }

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    template <class T>
    T* get() const
    {
        for (const auto& component : components_)
            if (auto* wanted = dynamic_cast<T*>(component.get()))
                return wanted;
        return nullptr;
    }

    /// Like get, but throws when there is none.
    template <class T>
    T& require() const
    {
        T* component = get<T>();
        if (!component)
            failToFind(typeid(T).name());
        return *component;
    }

    /// Every such component on it and below it, hidden or not, in tree order.
    template <class T>
    std::vector<T*> getAll() const
    {
        std::vector<T*> found;
        collect(found);
        return found;
    }

    /// The nearest such component on it or above it.
    template <class T>
    T* getAbove() const
    {
        T* own = get<T>();
        return own || !parent_ ? own : parent_->getAbove<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Its rectangle in its own space.
    Rect rect() const;
    Rect rectWithin(const Rect& parentRect) const;
    /// Makes it cover its parent's rectangle exactly.
    void fillParent();

    /// From its own space to the world's; for things on the screen, the world is the logical screen.
    Mat4 worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 world);
    Quat worldRotation() const;

    /// For an object that moves in physics steps: it is drawn between its last two poses, so that it glides
    /// at any frame rate.
    void setSmoothed(bool smoothed);
    /// After a jump that should not be drawn as a glide.
    void skipSmoothing();
    /// From its own space to its parent's, as it is drawn in this frame.
    Mat4 drawnMatrix(const Rect& parentRect = {}) const;
    Mat4 drawnWorldMatrix() const;

    /// Grows each time it is hidden; what was started under an older number has to stop.
    unsigned timesHidden() const { return timesHidden_; }

private:
    friend class Node;
    friend class SceneAccess;

    template <class T>
    void collect(std::vector<T*>& found) const
    {
        if (T* own = get<T>(); own && !destroyed_)
            found.push_back(own);
        for (const auto& child : children_)
            child->collect(found);
    }

    Component& attach(std::unique_ptr<Component> component);
    Object& requirePart(std::string_view path) const;
    [[noreturn]] void failToFind(std::string_view what) const;
    Rect parentRect() const;
    Vec3 anchorPoint(const Rect& parentRect) const;
    void adopt(const std::shared_ptr<Object>& child);
    void listTree(std::vector<Object*>& objects);
    void enterScene();
    void refreshVisibility();

    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::optional<Pose> poseBeforeStep_;
    unsigned timesHidden_ = 0;
    bool active_ = true;
    bool inScene_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
};

} // namespace engine

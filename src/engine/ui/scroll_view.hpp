#pragma once

#include "engine/ui/input.hpp"

#include <optional>

namespace engine {

/// Moves the object "Content" below it up and down, by drag and by wheel. The content hangs from the top of
/// its parent, which should have a Mask, and is at its start at y = 0.
class ScrollView : public PointerHandler {
public:
    /// Scrolls just far enough to show something that lies in the content.
    void reveal(const Object& item);

    bool scrolls() const override { return true; }
    void onPointerDown(const Pointer& pointer) override;
    void onPointerMove(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onWheel(float notchesUp) override;

protected:
    void onCreate() override { content_ = part("Content"); }
    void onLateFrame() override;
    void onDisable() override { speed_ = 0; }

private:
    void scrollTo(float offset) const;

    Ref<Object> content_;
    std::optional<Pointer> finger_;
    float draggedThisFrame_ = 0;
    float speed_ = 0;
};

} // namespace engine

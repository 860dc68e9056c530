/*
 * Moves the content by drag, flick and wheel, with scrollTo keeping it within its limits. A drag
 * shifts the content at once and adds up in draggedThisFrame_, from which onLateFrame works out a
 * speed while the finger is down. Once it is up, the content glides on at that speed, which dies
 * away. The wheel only changes the speed.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/system/clock.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// How fast a flick dies away, per second; it glides on for its speed divided by this.
constexpr float kFriction = 7;
constexpr float kWheelNotch = 170;
/// The share of the finger's latest speed in the speed that a flick starts with.
constexpr float kSpeedFollow = 0.5F;

} // namespace

void ScrollView::scrollTo(float offset) const
{
    // Content 500 high in a view of 300 can move from 0 to 200; content shorter than its view
    // stays at 0.
    const float hiddenHeight = content_->rect().size().y - content_->parent()->rect().size().y;
    content_->position.y = std::clamp(offset, 0.0F, std::max(hiddenHeight, 0.0F));
}

void ScrollView::reveal(const Object& item)
{
    const Rect view = bounds(content_->parent()->worldMatrix(), content_->parent()->rect());
    const Rect shown = bounds(item.worldMatrix(), item.rect());
    speed_ = 0;
    // An item below the view raises the content, one above it lowers the content, and one in full
    // view adds 0 twice.
    scrollTo(content_->position.y + std::max(view.min.y - shown.min.y, 0.0F) -
             std::max(shown.max.y - view.max.y, 0.0F));
}

void ScrollView::onPointerDown(const Pointer& pointer)
{
    finger_ = pointer;
    speed_ = 0;
}

void ScrollView::onPointerMove(const Pointer& pointer)
{
    // Only the finger that came down last drags; moves of others are ignored.
    if (!finger_ || finger_->id != pointer.id)
        return;
    const float moved = pointer.position.y - finger_->position.y;
    finger_ = pointer;
    draggedThisFrame_ += moved;
    scrollTo(content_->position.y + moved);
}

void ScrollView::onPointerUp(const Pointer& pointer)
{
    if (finger_ && finger_->id == pointer.id)
        finger_.reset();
}

void ScrollView::onWheel(float notchesUp)
{
    // A speed glides on for itself divided by kFriction, so a notch moves the content by about 170
    // units, and quick notches add up.
    speed_ -= notchesUp * kWheelNotch * kFriction;
}

void ScrollView::onLateFrame()
{
    const float seconds = clock::frameTime();
    const float dragged = std::exchange(draggedThisFrame_, 0.0F);
    if (finger_ && seconds > 0) {
        // A finger that rests halves the speed each frame, so a drag that pauses before it ends
        // hardly glides.
        speed_ = std::lerp(speed_, dragged / seconds, kSpeedFollow);
        return;
    }
    scrollTo(content_->position.y + speed_ * seconds);
    speed_ *= std::exp(-kFriction * seconds);
}

} // namespace engine

/*
 * Switches a toggle on and off, and in a group switches the others off first.
 */
#include "engine/ui/toggle.hpp"

namespace engine {

void Toggle::setOn(bool on)
{
    if (on == on_)
        return;
    // on_ is still false here, so the call that reaches this toggle itself returns at once.
    if (const auto* group = object().getAbove<ToggleGroup>(); group && on)
        for (Toggle* other : group->object().getAll<Toggle>())
            other->setOn(false);
    on_ = on;
    showMark();
    onChange(on);
}

void Toggle::onPointerTap()
{
    if (!interactable)
        return;
    if (on_ && object().getAbove<ToggleGroup>())
        onChange(true);
    else
        setOn(!on_);
}

void Toggle::showMark() const
{
    if (!mark_.empty())
        part(mark_).setActive(on_);
}

} // namespace engine

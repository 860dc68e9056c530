/*
 * Counts fingers so that the first one down saves the scale and, if interactable, shrinks the
 * object; the last one up restores it.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::onPointerDown(const Pointer& /*pointer*/)
{
    if (fingers_++ > 0)
        return;
    restScale_ = object().scale;
    if (interactable)
        object().scale *= 1 - give_;
}

void Button::onPointerUp(const Pointer& /*pointer*/)
{
    if (--fingers_ == 0)
        object().scale = restScale_;
}

void Button::onPointerTap()
{
    if (interactable)
        onTap();
}

} // namespace engine

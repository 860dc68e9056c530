#pragma once

#include "engine/ui/input.hpp"

namespace engine {

/// Gives under the finger, and says when it has been tapped.
class Button : public PointerHandler {
public:
    /// `give` is the share by which it shrinks while it is held.
    explicit Button(float give = 0.06F) : give_(give) {}

    Signal<> onTap;
    bool interactable = true;

    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onPointerTap() override;

private:
    float give_;
    int fingers_ = 0;
    Vec3 restScale_{1};
};

/// Binds the button of that name or path below a component to one of the component's methods.
template <class Owner, class Method>
void onTap(Owner& owner, std::string_view button, Method method)
{
    owner.template part<Button>(button).onTap.add([&owner, method] { std::invoke(method, owner); });
}

} // namespace engine

#pragma once

#include "engine/scene/component.hpp"
#include "engine/system/signal.hpp"

namespace engine {

/// A finger or the mouse, on the logical screen.
struct Pointer {
    int id = 0;
    Vec2 position{0};
};

/// Makes its object's rectangle catch the pointer. By itself it only keeps taps from what lies beneath.
class PointerHandler : public Component {
public:
    virtual void onPointerDown(const Pointer& /*pointer*/) {}
    virtual void onPointerMove(const Pointer& /*pointer*/) {}
    /// Follows every onPointerDown, wherever the pointer is by then, and even if the object has been hidden.
    virtual void onPointerUp(const Pointer& /*pointer*/) {}
    /// After onPointerUp, when the pointer is still on the object.
    virtual void onPointerTap() {}

    /// Whether it takes over a press that begins on something below it and then moves, and gets the wheel.
    virtual bool scrolls() const { return false; }
    virtual void onWheel(float /*notchesUp*/) {}
};

/// Where the host hands in what the player does. An exception ends only the handler that threw it.
namespace input {

void press(const Pointer& pointer);
void move(const Pointer& pointer);
void release(const Pointer& pointer);
/// Ends every press without a tap, as when the window loses the focus.
void releaseAll();
void turnWheel(Vec2 position, float notchesUp);

/// Text that was typed or pasted; it goes to the focused field.
void type(std::string_view text);
/// A key that went down: its character, '\b' for backspace or '\r' for enter.
void pressKey(char32_t key);
extern Signal<char32_t> onKey;

/// What a press at the point would reach, and whether it would be ignored there.
struct Hit {
    PointerHandler* handler = nullptr;
    bool locked = false;
};
Hit hitTest(Vec2 position);

} // namespace input
} // namespace engine

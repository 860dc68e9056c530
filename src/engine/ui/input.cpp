/*
 * Turns pointer, wheel and key events into calls on the components they concern. A press finds its
 * handler by hit test and is kept under the pointer's id, so that later moves and the release go
 * to that handler rather than to whatever lies beneath by then. A drag can hand the press to a
 * scroller further up, and a release taps only when the pointer is still on the handler. Text and
 * keys go to the focused input field, and without one keys go to onKey.
 */
#include "engine/ui/input.hpp"

#include "engine/system/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"

#include <glm/geometric.hpp>

#include <map>

namespace engine::input {
namespace {

/// A press that has moved this far is a drag.
constexpr float kDragDistance = 24;

struct Press {
    Ref<PointerHandler> handler;
    Vec2 start;
    Vec2 last;
};

// Keyed by pointer id, so that several fingers can each hold a press of their own.
std::map<int, Press> presses;

bool isLocked(const Object* object)
{
    // A lock on an ancestor counts for everything below it.
    return object && (object->locked || isLocked(object->parent()));
}

// The search starts at the object itself, so a scroller that holds the press finds itself, and
// move then leaves the press where it is.
PointerHandler* scrollerAt(const Object* object)
{
    if (!object)
        return nullptr;
    auto* handler = object->get<PointerHandler>();
    return handler && handler->scrolls() ? handler : scrollerAt(object->parent());
}

// A locked handler on top gives null instead of the one below it, so it still blocks the pointer.
PointerHandler* handlerAt(Vec2 position)
{
    const Hit hit = hitTest(position);
    return hit.locked ? nullptr : hit.handler;
}

/// Answers who had the press.
Ref<PointerHandler> endPress(const Pointer& pointer)
{
    // Taken out of the map before the handler is called, so the press is gone even if the callback
    // throws or begins another one.
    const auto ended = presses.extract(pointer.id);
    Ref<PointerHandler> handler = ended ? ended.mapped().handler : nullptr;
    if (handler)
        log::guarded([&] { handler->onPointerUp(pointer); });
    return handler;
}

void beginPress(const Pointer& pointer, PointerHandler& handler)
{
    presses[pointer.id] = {handler, pointer.position, pointer.position};
    log::guarded([&] { handler.onPointerDown(pointer); });
}

} // namespace

Signal<char32_t> onKey;

Hit hitTest(Vec2 position)
{
    PointerHandler* top = nullptr;
    // Each match replaces the one before, so the last one walked wins.
    for (const Canvas* canvas : Canvas::visible()) {
        walkSheet(canvas->object(), {}, [&](const Object& object, const Placement& placement) {
            auto* handler = object.get<PointerHandler>();
            if (!handler || !handler->isRunning())
                return;
            // What the clip cuts away cannot be pressed.
            const Rect reach = intersection(bounds(placement.transform, placement.rect), placement.clip);
            if (!reach.isEmpty() && reach.contains(position))
                top = handler;
        });
    }
    return {top, top && isLocked(&top->object())};
}

void press(const Pointer& pointer)
{
    // A press still held under this id gets its onPointerUp before its entry is replaced.
    endPress(pointer);
    if (PointerHandler* handler = handlerAt(pointer.position))
        beginPress(pointer, *handler);
}

void move(const Pointer& pointer)
{
    const auto found = presses.find(pointer.id);
    if (found == presses.end() || !found->second.handler)
        return;
    Press& held = found->second;
    held.last = pointer.position;

    PointerHandler* scroller = scrollerAt(&held.handler->object());
    // The distance is the straight line from the start: 24 units are still a press, 25 are a drag.
    // The old handler then gets onPointerUp without a tap, and the scroller begins at the present
    // position, so the content does not jump. endPress removes the entry behind `held`, so it must
    // not be used after that.
    if (scroller && scroller != held.handler.get() && glm::distance(held.start, held.last) > kDragDistance) {
        endPress(pointer);
        beginPress(pointer, *scroller);
    } else {
        log::guarded([&] { held.handler->onPointerMove(pointer); });
    }
}

void release(const Pointer& pointer)
{
    // Asked first, while a pressed button still has the size that the player sees.
    const PointerHandler* beneath = handlerAt(pointer.position);
    const Ref<PointerHandler> handler = endPress(pointer);
    // The second test runs after onPointerUp, so a handler that lies under the pointer either
    // before or after that call is tapped.
    if (handler && (handler.get() == beneath || handler.get() == handlerAt(pointer.position)))
        log::guarded([&] { handler->onPointerTap(); });
}

void releaseAll()
{
    // Looks up the first entry afresh each round, as endPress has removed the previous one.
    while (!presses.empty())
        endPress({presses.begin()->first, presses.begin()->second.last});
}

void turnWheel(Vec2 position, float notchesUp)
{
    if (const PointerHandler* handler = handlerAt(position))
        if (PointerHandler* scroller = scrollerAt(&handler->object()))
            scroller->onWheel(notchesUp);
}

void type(std::string_view text)
{
    if (InputField* field = InputField::focused())
        log::guarded([&] { field->insert(text); });
}

void pressKey(char32_t key)
{
    log::guarded([key] {
        InputField* field = InputField::focused();
        // While a field has the focus, keys other than backspace and enter do nothing here.
        if (!field)
            onKey(key);
        else if (key == U'\b')
            field->eraseLast();
        else if (key == U'\r')
            field->onSubmit();
    });
}

} // namespace engine::input

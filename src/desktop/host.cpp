/*
 * Drives the scene from SDL's event queue and the steady clock. Each round of run() takes the
 * waiting events, advances and draws one frame, then uses part of the time left to prepare
 * pictures and sleeps through the rest. Events become pointer, wheel, key and text input, while
 * those about the window pause or resume the scene. Once paused, the loop blocks until an event
 * arrives, so a hidden window costs next to nothing.
 */
#include "desktop/host.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/resources.hpp"
#include "engine/ui/input.hpp"

#include <SDL.h>

#include <thread>

namespace tumblor {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The pointer id for the mouse, which goes through the same input calls as the fingers.
constexpr int kMouse = -1;
/// The share of a frame's time, from its start, within which pictures may be prepared.
constexpr double kPreparingShare = 0.5;
/// Resting ends a little early, so that a swap that waits for the display sets the pace where there is one.
constexpr double kRestingShare = 0.98;

Clock::time_point later(Clock::time_point time, double seconds)
{
    return time + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
}

void paste()
{
    // SDL allocates this text, so it has to go back through SDL_free, not delete.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    input::type(text.get());
}

} // namespace

void Host::run()
{
    for (auto lastFrame = Clock::now(); !closed_;) {
        if (SDL_Event event; scene::isPaused()) {
            // Handling the event is what ends a pause, or sets closed_ when the player quits
            // meanwhile.
            if (SDL_WaitEvent(&event))
                handle(event);
            continue;
        }
        const auto now = Clock::now();
        // The exchange yields the previous frame's start and stores this one's, so the scene moves
        // by the time between two starts, with the work and the sleep included.
        showFrame(Seconds(now - std::exchange(lastFrame, now)).count());

        const double refresh = window_.secondsPerRefresh();
        // Both limits count from the frame's start. At 60 Hz a frame has 16.7 ms: preparing may go
        // on until 8.3 ms and the sleep ends at 16.3 ms. A limit already past makes the sleep
        // return at once.
        prepareAhead(later(now, refresh * kPreparingShare));
        std::this_thread::sleep_until(later(now, refresh * kRestingShare));
    }
}

void Host::showFrame(double seconds)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    scene::runFrame(seconds);
    renderer_.draw(window_.viewport());
    window_.swap();
}

bool Host::prepareAhead(Clock::time_point until)
{
    // Not before the first frame, which should come soon.
    if (!std::exchange(preparing_, true)) {
        renderer_.expect(resources::list("Image"));
        return true;
    }
    // At least one, or a display that takes the whole frame to swap would leave no time for any.
    while (renderer_.prepareNext())
        if (Clock::now() >= until)
            return true;
    return false;
}

Vec2 Host::mouseAt(int x, int y) const
{
    // Dividing by the window's size gives shares from 0 to 1, the form in which SDL reports
    // fingers: (400, 300) in a window of 800 by 600 becomes (0.5, 0.5).
    return window_.toScreen(Vec2(x, y) / window_.size());
}

void Host::handle(const SDL_Event& event)
{
    // Reads the touch part of the event union, so it may be called only for the finger events.
    const auto finger = [&] {
        return Pointer{static_cast<int>(event.tfinger.fingerId),
                       window_.toScreen({event.tfinger.x, event.tfinger.y})};
    };
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            (event.button.state == SDL_PRESSED ? input::press : input::release)(
                {kMouse, mouseAt(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION: input::move({kMouse, mouseAt(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL:
        input::turnWheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN: input::press(finger()); break;
    case SDL_FINGERMOTION: input::move(finger()); break;
    case SDL_FINGERUP: input::release(finger()); break;
    case SDL_TEXTINPUT: input::type(event.text.text); break;
    case SDL_KEYDOWN: handleKey(event); break;
    default: break;
    }
}

void Host::handleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    // The button or finger may be let go over another window, and that release might never arrive
    // here.
    case SDL_WINDOWEVENT_FOCUS_LOST: input::releaseAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        input::releaseAll();
        scene::setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: scene::setPaused(false); break;
    default: break;
    }
}

void Host::handleKey(const SDL_Event& event) const
{
    const SDL_Keysym& key = event.key.keysym;
    // Either Ctrl or Shift key will do. The shortcut is used up here and does not reach the scene
    // as a key press.
    if ((key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT))
        paste();
    else
        input::pressKey(key.sym);
}

} // namespace tumblor

/*
 * Opens one SDL window with an OpenGL ES 3 context and translates between its sizes and the
 * logical screen. The constructor starts SDL's video, asks for the context's properties, and then
 * creates window and context; a failure on the way shuts SDL down and throws. Off screen, the same
 * steps run with another video driver, a fixed height and no waiting for the display.
 */
#include "desktop/window.hpp"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tumblor {
namespace {

constexpr int kUsualHeight = 960;
constexpr int kSmallestHeight = 320;
constexpr int kTitleBarHeight = 40;
constexpr int kUsualRefreshRate = 60;

// Keeps a portrait shape of 9 to 16, rounded down: 960 gives 540, and 320 gives 180.
int widthFor(int height)
{
    return height * 9 / 16;
}

[[noreturn]] void fail(const std::string& what)
{
    // The error text is fetched before SDL_Quit, which may discard it. Quitting here is needed
    // because the destructor does not run for a constructor that throws.
    const std::string line = what + " (" + SDL_GetError() + ")";
    SDL_Quit();
    throw std::runtime_error(line);
}

void startVideo(Window::Kind kind)
{
    if (kind == Window::Kind::OffScreen) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment. The plain hint in
        // the other branch gives way to one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would settle for a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Without this, SDL would report each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
}

/// A software renderer takes and frees some megabytes in every frame. Handing them back to the system each
/// time would cost as much as the drawing itself.
void keepFreedMemory()
{
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 8 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, kMebibyte);
}

int openingHeight(Window::Kind kind)
{
    SDL_Rect room;
    // The usual height is also the fallback when the display's bounds cannot be read. With 800
    // usable rows the window opens 760 high and 427 wide; with 300 it stays at 320, taller than
    // the room.
    if (kind == Window::Kind::OffScreen || SDL_GetDisplayUsableBounds(0, &room) != 0 ||
        room.h >= kUsualHeight)
        return kUsualHeight;
    return std::max(room.h - kTitleBarHeight, kSmallestHeight);
}

} // namespace

Window::Window(Kind kind)
{
    keepFreedMemory();
    startVideo(kind);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    const int height = openingHeight(kind);
    window_ = SDL_CreateWindow("Tumblor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthFor(height),
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        fail("this display has no OpenGL ES 3");
    SDL_SetWindowMinimumSize(window_, widthFor(kSmallestHeight), kSmallestHeight);
    // The interval belongs to the current context, hence its place after the creation. With 1,
    // swap() waits for the display's refresh; with 0 it does not wait.
    SDL_GL_SetSwapInterval(kind == Kind::OnScreen ? 1 : 0);
}

Window::~Window()
{
    // In the reverse order of creation: the context goes while its window still exists, and SDL
    // itself goes last.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

engine::Viewport Window::viewport() const
{
    int width = 0;
    int height = 0;
    // Drawable pixels, which can outnumber the units of size() on a high-density display.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return engine::Viewport::fitting(width, height);
}

engine::Vec2 Window::toScreen(engine::Vec2 share) const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // The share counts down from the top and pixels count up from the bottom, so y is turned over:
    // a share of (0, 0) becomes pixel (0, height).
    return viewport().toScreen(engine::Vec2(share.x, 1 - share.y) * engine::Vec2(width, height));
}

engine::Vec2 Window::size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

double Window::secondsPerRefresh() const
{
    // Zeroed, so that a failed query reads as an unknown rate, for which 60 is taken.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

void Window::swap() const
{
    SDL_GL_SwapWindow(window_);
}

} // namespace tumblor

#pragma once

#include "engine/render/viewport.hpp"

struct SDL_Window;

namespace tumblor {

/// A window with a current OpenGL ES 3 context.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Throws, with one clear line, when there is no display or no OpenGL ES 3.
    explicit Window(Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::Viewport viewport() const;
    /// From a share of the window, (0, 0) at its top left and (1, 1) at its bottom right, to the logical
    /// screen.
    engine::Vec2 toScreen(engine::Vec2 share) const;
    /// In the units in which the mouse is reported.
    engine::Vec2 size() const;
    double secondsPerRefresh() const;

    /// Shows what has been drawn.
    void swap() const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace tumblor

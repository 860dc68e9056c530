#pragma once

#include "desktop/window.hpp"
#include "engine/render/renderer.hpp"

#include <chrono>

union SDL_Event;

namespace tumblor {

/// Runs the scene in a window: hands it the player's input, and moves and draws it at the display's rate.
class Host {
public:
    explicit Host(const Window& window) : window_(window) {}

    /// Until the window is closed.
    void run();

    /// Takes the input that has come, moves the scene on by `seconds` and shows it.
    void showFrame(double seconds);

    /// Between frames: rasterises packaged pictures that have not been shown yet until the time is up, so
    /// that no panel has to wait for its own. Answers whether any are left.
    bool prepareAhead(std::chrono::steady_clock::time_point until);

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event) const;
    engine::Vec2 mouseAt(int x, int y) const;

    const Window& window_;
    engine::Renderer renderer_;
    bool preparing_ = false;
    bool closed_ = false;
};

} // namespace tumblor

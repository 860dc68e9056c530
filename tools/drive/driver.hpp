#pragma once

#include "desktop/app.hpp"
#include "engine/scene/scene.hpp"

#include <functional>

namespace tumblor {

/// Plays the game without a window, on simulated time at 60 frames a second, with nothing but what a player
/// has: a finger, a keyboard and eyes. A step that cannot be done throws.
///
/// A path is names joined by "/": the first is looked for anywhere, each next one below the last, visible
/// objects first. "SmallCard[1]" is the second of that name, and "(Clone)" may be left off a name.
class Driver {
public:
    /// How long `until` waits, in game time, unless it is told otherwise.
    static constexpr double kPatienceSeconds = 30;

    explicit Driver(const Options& options);
    ~Driver();

    App& app() { return app_; }

    /// What moves the game on by a frame; the benchmark puts its stopwatch and its window here.
    std::function<void(double seconds)> runFrame = engine::scene::runFrame;

    void frame();
    /// Never waits for the network.
    void step(double seconds);
    /// Runs frames, resting in each so that the network can answer, until the object is visible.
    void until(std::string_view path);
    /// The same for any condition; `what` names it when that much game time has passed in vain.
    void until(const std::function<bool()>& condition, std::string_view what,
               double patienceSeconds = kPatienceSeconds);

    /// Presses and releases at the object's centre. It scrolls there first, and lets a panel that is still on
    /// its way in arrive.
    void tap(std::string_view path);
    void type(std::string_view text);

    /// Whether there is a ball to play with, and nothing covers the play area.
    bool canPlay() const;
    /// The finger on the play area.
    void press();
    void release();
    /// Plays well until the level is won, or until that many layers are broken.
    void play(std::optional<int> layers = {});
    /// Presses onto the next obstacle, until the ball dies.
    void crash();

    void pause();
    void resume();

    engine::Object& find(std::string_view path) const;
    bool isVisible(std::string_view path) const;
    /// What the object shows.
    std::string text(std::string_view path) const;
    std::string sprite(std::string_view path) const;

    /// Writes a PNG of the screen, and answers the number of draw calls that it took.
    int shot(const std::filesystem::path& file);

private:
    struct Screen;

    void steerBall(const std::function<bool()>& wantsToPress, const std::function<bool()>& isDone);

    App app_;
    std::unique_ptr<Screen> screen_;
    bool fingerIsDown_ = false;
};

} // namespace tumblor

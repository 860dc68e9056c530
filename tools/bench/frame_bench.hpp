#pragma once

#include "desktop/host.hpp"
#include "drive/driver.hpp"
#include "engine/system/audio.hpp"

namespace tumblor {

double median(std::vector<double> figures);

/// Plays the game in a window and times its frames, in seconds.
class FrameBench {
public:
    struct LevelCosts {
        double low = 0;
        double high = 0;
    };

    explicit FrameBench(const Options& options);

    /// Clear and swap.
    double emptyFrame() const;
    /// A drawn frame while the ball burns.
    double fireFrame();
    /// The longest frame of each panel's first opening.
    std::vector<double> openings();
    static std::string panelName(std::size_t opening);
    /// A drawn frame of the chest result, with 100 coins and diamonds in flight.
    double heaviestFrame();
    /// From the first level on, drawing every frame.
    void playLevels(int count);
    /// The mean frame of play without drawing, saves included, at two levels.
    LevelCosts undrawnFrames(int lowLevel, int highLevel);

private:
    /// Runs the steps and answers how long each of their frames took.
    std::vector<double> timeFrames(const std::function<void()>& steps);
    void loadLevel(int level);
    void closePanels();

    Driver game_;
    Window window_{Window::Kind::OnScreen};
    Host host_{window_};
    engine::audio::Device soundCard_;
    bool drawing_ = true;
    std::vector<double> times_;
};

} // namespace tumblor

#pragma once

#include "drive/driver.hpp"
#include "engine/ui/button.hpp"

#include <random>

namespace tumblor::test {

/// Somebody who follows no script, but looks at the screen and finds the way through whatever is on it.
class Player {
public:
    Player(Driver& game, unsigned seed) : game_(game), dice_(seed) {}

    /// Leaves every panel by taps alone, spending nothing, and breaks a layer. Throws when there is no way.
    void getBackToPlaying();
    /// Plays well for as long as nothing comes between the finger and the ball.
    void playOn(std::optional<int> layers = {});

protected:
    /// From `least` to `most`, both included.
    int roll(int least, int most) { return std::uniform_int_distribution(least, most)(dice_); }
    bool oneIn(int times) { return roll(1, times) == 1; }

    /// Where one of the buttons that a finger can reach lies. With names, only those buttons count.
    std::optional<engine::Vec2> findButton(const std::vector<std::string_view>& names = {});
    void tapAt(engine::Vec2 position);
    /// Taps something that leads back to the ball, if there is any such thing, and waits a moment.
    void tapOnwards();

    Driver& game_;

private:
    std::mt19937 dice_;
};

/// The open panels, for the message of a failure.
std::string describeScreen();

} // namespace tumblor::test

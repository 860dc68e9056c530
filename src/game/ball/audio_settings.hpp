#pragma once

#include <string_view>

namespace tumblor {

/// How the ball sounds and feels.
struct AudioSettings {
    std::string_view layerBreak = "Music/layerBreak";
    std::string_view layerBounce = "Music/layerBounce";
    std::string_view playerHit = "Music/playerHit";
    std::string_view gameOver = "Music/gameOver";
    /// No step plays it: a won level is heard through its reward panel.
    std::string_view gameWin = "Music/gameWin";

    bool isVibrationEnabled = true;
    int shortVibrationMillis = 15;
    int longVibrationMillis = 60;
};

/// Plays one of the ball's clips, scaled by the player's volume setting.
void playBallClip(std::string_view clip, float volume = 1, float pitch = 1);

} // namespace tumblor

#pragma once

#include "engine/system/signal.hpp"

/// The round events, through which the ball game calls up the result screens.
namespace tumblor::HGameManager {

/// A bonus level has been loaded.
inline engine::Signal<bool> OnGameSpecial;

/// The level is won; the argument says whether it was a bonus level.
inline engine::Signal<bool> OnGameWin;

/// The ball died with too low a score to be offered a continue.
inline engine::Signal<bool> OnGameOver;

/// The ball died with a score that earns the continue offer.
inline engine::Signal<bool> OnGameOverTime;

} // namespace tumblor::HGameManager

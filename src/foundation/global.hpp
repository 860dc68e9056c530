#pragma once

#include "engine/scene/math.hpp"

#include <string>

namespace tumblor {

class GamesController;
class HeadContrl;
class MainCtr;
class PanelManager;
class ResCtr;

/// The way from anywhere to the scene's main controllers, and the one decision whether rewards are shown.
namespace Global {

// Each slot is null until its controller has put itself there.
inline tumblor::MainCtr* MainCtr = nullptr;
inline HeadContrl* HeadCtr = nullptr;
inline GamesController* GameCtr = nullptr;
inline tumblor::PanelManager* PanelManager = nullptr;
inline tumblor::ResCtr* ResCtr = nullptr;

inline float CollisionStaytime = 0;
inline float CollisionEntryTime = 0;

/// Whether the reward economy is shown.
bool showAward();

/// These three throw before `MainCtr` is there.
void Toast(const std::string& text, engine::Vec2 position = {0, 0}, const std::string& color = "#FFFFFF");
void Tip(const std::string& text);
void TitleTip(const std::string& title, const std::string& text);

/// Shows the busy overlay, which goes again after five seconds whatever happens.
void showLoading(const std::string& text, float seconds);

/// Hides the busy overlay, once there is a game screen behind it.
void closeLoading();

/// Called for each panel that opens; does nothing.
void openClick();

} // namespace Global
} // namespace tumblor

#pragma once

#include "engine/scene/component.hpp"
#include "engine/world/material.hpp"
#include "game/ball/audio_settings.hpp"
#include "game/ball/level_database.hpp"
#include "game/ball/project_data.hpp"

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

namespace tumblor {

class CameraFollow;
class GradientBackground;
class LevelController;
class PlayerController;
class PlayerHitParticle;
class UIController;

/// The ball game shows no ads of its own, so there is nothing to set.
struct AdsSettings {};

/// Starts levels, keeps the score, and turns the end of a run into one of HGameManager's round events.
class GameController : public engine::Component {
public:
    static constexpr int PLATFORMS_ON_START = 20;
    static constexpr std::string_view CURRENT_SCORE_PREFS_NAME = "playerScore";
    static constexpr std::string_view BEST_SCORE_PREFS_NAME = "playerBestScore";

    static engine::Ref<GameController> Instance;

    /// One point for each broken layer, carried from level to level until a replay.
    static int Score() { return Instance->score; }
    /// Stores nothing; SetScore does.
    static void Score(int value) { Instance->score = value; }
    static void SetScore(int value);
    static int BestScore() { return Instance->bestScore; }
    static int CurrentLevelIndex() { return Instance->currentLevelIndex; }
    static const engine::Material& DefaultPlatformMaterial() { return Instance->defaultPlatformMaterial; }
    static const engine::Material& ObstaclePlatformMaterial() { return Instance->obstaclePlatformMaterial; }

    /// Whether the player's current level, or the given one, ends with the bonus chests.
    static bool isBonus();
    static bool isBonus(int levelIndex);

    /// Loads the player's current level, for the first time in this run of the app.
    void showGameLoad();
    void LoadLevel(int levelIndex);
    void ReplayLevel();

    /// The ways on from the result screens.
    void ReplayLevelButton();
    void NextLevelButton();
    void ContinueGame();

    /// What the ball reports.
    static void WinGame();
    static void GameOver();
    static void Revive();

    ProjectData projectData;
    LevelDatabase levelDatabase;
    AudioSettings audioSettings;
    AdsSettings adsSettings;
    engine::Material defaultPlatformMaterial;
    engine::Material obstaclePlatformMaterial{engine::Color::rgb(0x2A2838)};

    engine::Ref<PlayerController> playerController;
    engine::Ref<LevelController> levelController;

protected:
    void onCreate() override;

private:
    void endRun();

    engine::Ref<PlayerHitParticle> playerHitParticle;
    engine::Ref<CameraFollow> cameraFollow;
    engine::Ref<GradientBackground> gradientBackground;
    engine::Ref<UIController> uiController;
    engine::Ref<engine::ParticleSystem> winParticle;
    engine::Ref<engine::Camera> camera_;

    int score = 0;
    int bestScore = 0;
    int currentLevelIndex = 0;
    bool revived = false;
};

} // namespace tumblor

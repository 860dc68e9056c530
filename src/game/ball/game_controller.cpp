/*
 * Runs the course of the ball game. LoadLevel fetches a level and hands it to the tower, the ball,
 * the UI, the backdrop and the camera in turn. The end of a run passes through endRun, which keeps
 * the totals, and then fires one HGameManager signal. The static methods reach their state through
 * Instance, so they need onCreate to have run.
 */
#include "game/ball/game_controller.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/preferences.hpp"
#include "engine/system/random.hpp"
#include "engine/world/particle_system.hpp"
#include "foundation/global.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "game/ball/camera_follow.hpp"
#include "game/ball/gradient_background.hpp"
#include "game/ball/h_game_manager.hpp"
#include "game/ball/level_controller.hpp"
#include "game/ball/player_controller.hpp"
#include "game/ball/player_hit_particle.hpp"
#include "game/ball/ui_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "state/game_data.hpp"

namespace tumblor {

using namespace engine;

Ref<GameController> GameController::Instance;

void GameController::onCreate()
{
    // LevelController's onCreate reads this pointer, so this component has to be created before
    // that one.
    Instance = this;
    score = preferences::getInt(CURRENT_SCORE_PREFS_NAME);
    bestScore = preferences::getInt(BEST_SCORE_PREFS_NAME);

    playerController = scene::findComponent<PlayerController>();
    playerHitParticle = scene::findComponent<PlayerHitParticle>();
    levelController = scene::findComponent<LevelController>();
    cameraFollow = scene::findComponent<CameraFollow>();
    gradientBackground = scene::findComponent<GradientBackground>();
    uiController = scene::findComponent<UIController>();
    camera_ = scene::findComponent<Camera>();
    winParticle = part<ParticleSystem>("winParticle");
}

void GameController::SetScore(int value)
{
    Score(value);
    preferences::setInt(CURRENT_SCORE_PREFS_NAME, value);
}

bool GameController::isBonus()
{
    return isBonus(GameData::Level());
}

bool GameController::isBonus(int levelIndex)
{
    // Levels count from 0, so 3, 7 and 11 are bonus levels, which the UI numbers 4, 8 and 12.
    const bool bonus = LevelDatabase::isBonusLevel(levelIndex);
    UtilsLog::log(bonus ? "福利关卡————————" : "非福利关卡————————");
    return bonus;
}

void GameController::showGameLoad()
{
    if (projectData.isOrthographicCamera)
        camera_->orthographic = true;
    UtilsLog::log("初始等级:" + std::to_string(GameData::Level()));
    LoadLevel(GameData::Level());
}

void GameController::LoadLevel(int levelIndex)
{
    revived = false;
    currentLevelIndex = levelIndex;
    auto level = levelDatabase.GetLevel(levelIndex);
    // A negative number has no level, so a random one stands in. Numbers from 3 up are still
    // generated rather than played as stored.
    if (!level)
        level = levelDatabase.GetLevel(random::integer(0, static_cast<int>(levelDatabase.levels.size())));

    // Init hands over the pool and the level, without which SpawnPlatforms throws.
    levelController->Init(Pool("Platform", loadTemplate(level->levelPlatformType.prefab), PLATFORMS_ON_START),
                          level);
    levelController->SpawnPlatforms(PLATFORMS_ON_START);
    playerController->Init();
    // The sum is made in 64 bits, so the largest index cannot overflow before it is narrowed.
    uiController->Init(saturated(std::int64_t{currentLevelIndex} + 1), level->layerCount());
    uiController->SetScoreText(score);

    const LevelColorPreset& colors = level->levelColorPreset;
    gradientBackground->SetColor(colors.cameraStartColor, colors.cameraEndColor);
    camera_->clearColor = colors.cameraStartColor;
    // Comes after the ball's Init, because the camera jumps to wherever its target stands at that
    // moment.
    cameraFollow->Init();

    if (Global::HeadCtr)
        Global::HeadCtr->tryOpenRatingPanel();
    if (isBonus())
        HGameManager::OnGameSpecial(true);
}

// Uses ResetLevel rather than LoadLevel, so the same tower returns with its height, layers and
// colours. Fetching the level again would draw new ones. Unlike a move to the next level, this
// clears the score, both running and stored.
void GameController::ReplayLevel()
{
    revived = false;
    levelController->ResetLevel();
    levelController->SpawnPlatforms(PLATFORMS_ON_START);
    playerController->Init();
    UIController::layersNum = 0;
    uiController->SetProgress(0);
    uiController->SetScoreText(0);
    SetScore(0);
    cameraFollow->Init();
}

void GameController::ReplayLevelButton()
{
    uiController->ShowMenu();
    ReplayLevel();
}

void GameController::NextLevelButton()
{
    uiController->ShowMenu();
    // The new number is saved first, because the load below reads it back.
    GameData::setInfoToInt("currentLevel", saturated(std::int64_t{GameData::Level()} + 1));
    playerHitParticle->ReturnParticlesToPool();
    levelController->UnloadLevel();
    UtilsLog::log("等级:" + std::to_string(GameData::Level()));
    LoadLevel(GameData::Level());
}

// Leaves the score and the tower as they were at the ball's death.
void GameController::ContinueGame()
{
    GameData::AddResurrectionNum(1);
    playerController->Revive();
    uiController->ShowLevelProgres();
}

// Counts the run and stores the best score only when it is beaten. A continued run comes through
// here again when it next ends.
void GameController::endRun()
{
    GameData::AddPlayGameNum(1);
    if (score > bestScore) {
        bestScore = score;
        preferences::setInt(BEST_SCORE_PREFS_NAME, bestScore);
    }
}

void GameController::WinGame()
{
    GameController& game = *Instance;
    game.endRun();
    // Storing the score lets it carry over to the next start of the app. GameOver does not do
    // this, so after a death the stored score is still the earlier one.
    SetScore(game.score);
    game.winParticle->play();
    HGameManager::OnGameWin(isBonus(game.currentLevelIndex));
}

void GameController::GameOver()
{
    GameController& game = *Instance;
    game.endRun();
    // A score equal to the minimum already earns the offer: with a minimum of 50, 49 ends the run
    // and 50 offers a continue.
    if (game.score < game.projectData.minReviveScore)
        HGameManager::OnGameOver(true);
    else
        HGameManager::OnGameOverTime(true);
}

void GameController::Revive()
{
    Instance->revived = true;
}

} // namespace tumblor

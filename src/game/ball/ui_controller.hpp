#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace tumblor {

class Platform;
class PlayerController;

/// Keeps the start menu, the progress bar and the score in step with the ball, and pays for broken layers at
/// the end of a run.
class UIController : public engine::Component {
public:
    static engine::Ref<UIController> instance;

    /// The layers broken since the level was loaded or replayed.
    static int layersNum;

    void Init(int levelID, int totalPlatforms);
    void SetProgress(float share);
    void ShowLevelProgres();
    void HideLevelProgress();
    void SetScoreText(int score);
    void SetCurrentLevelAndNextLevelText(int levelIndex);
    void ShowMenu();
    void HideMenu();

    /// Pays for the layers of a run that was lost.
    void GameOverupdateCoidNumber();

    void OnGameStarted() { HideMenu(); }
    void OnPlayerDestructPlatform(const Platform& platform);

    const std::string& BEST_SCORE_PREFS_NAME() const { return bestScorePrefsName_; }
    void BEST_SCORE_PREFS_NAME(std::string name) { bestScorePrefsName_ = std::move(name); }

    bool isMenuHidden = false;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void fadeProgressTo(float alpha, float seconds);

    engine::Ref<PlayerController> playerController;
    engine::Ref<engine::Object> levelProgressCanvasGroup;
    engine::Ref<engine::Image> levelProgressImage;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> Text_CurrentLevelIndex;
    engine::Ref<engine::Text> Text_NextLevelIndex;
    engine::Ref<engine::Object> tapText;
    engine::Ref<engine::Object> ApplyPanel;
    engine::Ref<engine::Object> SkinsPanel;
    engine::Ref<engine::Object> ShopPanel;
    engine::Ref<engine::Object> SettingPanel;

    int totalPlatformsCount = 0;
    engine::Tween fade_;
    std::string bestScorePrefsName_;
};

} // namespace tumblor

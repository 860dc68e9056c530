/*
 * Keeps the progress bar, the score and the start menu up to date, and pays the coins of a run.
 * Init zeroes the count of broken layers and fades the bar in; after that the ball's signal for a
 * broken layer updates bar, score and `layersNum` together. Breaking the bottom layer pays at
 * once, while a lost run is paid through GameOverupdateCoidNumber. Init has to set the total
 * before a layer breaks, since the progress is divided by it.
 */
#include "game/ball/ui_controller.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/numbers.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/platform.hpp"
#include "game/ball/player_controller.hpp"
#include "state/game_config.hpp"
#include "state/redeem_award.hpp"

#include <cmath>

namespace tumblor {
namespace {

using namespace engine;

constexpr float kFadeInSeconds = 0.5F;
constexpr float kFadeOutSeconds = 0.3F;

int coinsForBrokenLayers()
{
    // Multiplied in 64 bits, so that the product of two ints cannot overflow before it is
    // narrowed.
    return saturated(std::int64_t{GameConfig::base_coin_number()} * UIController::layersNum);
}

} // namespace

Ref<UIController> UIController::instance;
int UIController::layersNum = 0;

void UIController::onCreate()
{
    instance = this;
    playerController = scene::findComponent<PlayerController>();
    levelProgressCanvasGroup = part("levelProgressCanvasGroup");
    levelProgressImage = part<Image>("levelProgressImage");
    scoreText = part<Text>("scoreText");
    Text_CurrentLevelIndex = part<Text>("Text_CurrentLevelIndex");
    Text_NextLevelIndex = part<Text>("Text_NextLevelIndex");
    tapText = part("tapText");
    ApplyPanel = part("ApplyPanel");
    SkinsPanel = part("SkinsPanel");
    ShopPanel = part("ShopPanel");
    SettingPanel = part("SettingPanel");
}

void UIController::onEnable()
{
    // `this` is the key by which onDisable removes the listeners again.
    playerController->onPlayerDestructPlatform.add(
        [this](const Platform& layer) { OnPlayerDestructPlatform(layer); }, this);
    playerController->onGameStarted.add([this] { OnGameStarted(); }, this);
}

void UIController::onDisable()
{
    playerController->onPlayerDestructPlatform.remove(this);
    playerController->onGameStarted.remove(this);
}

void UIController::Init(int /*levelID*/, int totalPlatforms)
{
    totalPlatformsCount = totalPlatforms;
    layersNum = 0;
    SetProgress(0);
    ShowLevelProgres();
}

void UIController::SetProgress(float share)
{
    levelProgressImage->fill = share;
}

void UIController::ShowLevelProgres()
{
    levelProgressCanvasGroup->show();
    scoreText->show();
    SetScoreText(GameController::Score());
    // fadeProgressTo starts from the alpha that it finds, so the zero has to be set before the
    // call.
    levelProgressCanvasGroup->alpha = 0;
    SetCurrentLevelAndNextLevelText(GameController::CurrentLevelIndex());
    fadeProgressTo(1, kFadeInSeconds);
}

void UIController::HideLevelProgress()
{
    scoreText->hide();
    fadeProgressTo(0, kFadeOutSeconds);
}

void UIController::fadeProgressTo(float alpha, float seconds)
{
    // Two fades at once would both write the alpha. The new one starts where the old one stopped,
    // say at 0.6, so the bar doesn't jump.
    fade_.kill();
    fade_ = tween(seconds, [this, from = levelProgressCanvasGroup->alpha, alpha](float t) {
        levelProgressCanvasGroup->alpha = std::lerp(from, alpha, t);
    });
}

void UIController::SetScoreText(int score)
{
    scoreText->setText(std::to_string(score));
}

void UIController::SetCurrentLevelAndNextLevelText(int levelIndex)
{
    Text_CurrentLevelIndex->setText(std::to_string(levelIndex));
    // Added in 64 bits, so that even the highest int has a next level to show.
    Text_NextLevelIndex->setText(std::to_string(std::int64_t{levelIndex} + 1));
}

void UIController::ShowMenu()
{
    const bool rewards = Global::showAward();
    tapText->show();
    ShopPanel->show();
    SettingPanel->show();
    ApplyPanel->setActive(rewards);
    SkinsPanel->setActive(rewards);
    isMenuHidden = !rewards;
}

void UIController::HideMenu()
{
    isMenuHidden = true;
    for (const Ref<Object>& item : {tapText, ApplyPanel, SkinsPanel, ShopPanel, SettingPanel})
        item->hide();
}

void UIController::OnPlayerDestructPlatform(const Platform& platform)
{
    // Index 0 is the bottom layer. Of 20 layers, index 19 gives a progress of 0.05 and a count of
    // 1, and index 0 gives 1 and 20.
    SetProgress(1 - static_cast<float>(platform.platformIndex) / static_cast<float>(totalPlatformsCount));
    SetScoreText(GameController::Score());
    layersNum = totalPlatformsCount - platform.platformIndex;
    // Has to follow the update of `layersNum`, which the payout is multiplied by.
    if (layersNum == totalPlatformsCount)
        RedeemAward::updateCoidNumber(coinsForBrokenLayers(), RedeemAward::kAdd);
}

void UIController::GameOverupdateCoidNumber()
{
    if (const int coins = coinsForBrokenLayers(); coins != 0)
        RedeemAward::updateCoidNumber(coins, RedeemAward::kAdd);
}

} // namespace tumblor

/*
 * Shows a lost run's result and offers a retry. The score counts up over a second, beside the best
 * score and a rank that is worked out from a table row. The retry notifies the UI controller,
 * closes the panel and then asks the game controller to replay the level.
 */
#include "game/results/game_fail_panel.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/ui_controller.hpp"
#include "state/redeem_award.hpp"

namespace tumblor {
namespace {

using namespace engine;

constexpr float kCountSeconds = 1;
constexpr float kTopRank = 99.99F;
constexpr float kRankBeyondTable = 10;

} // namespace

void GameFailPanel::onCreate()
{
    instance = this;
    score_ = part<Text>("main/ScoreLabelText/ScoreText");
    bestScore_ = part<Text>("main/Image/BestScoreLabelText/BestScorelText");
    rank_ = part<Text>("main/ScoreLabelText/Rank");
    onTap(*this, "main/btnAgain", &GameFailPanel::OnClick_TarAgain);
}

void GameFailPanel::showFailPanel()
{
    const double score = GameController::Score();
    // The score is captured by value, so the count ends on the figure read here.
    run(over(kCountSeconds,
             [this, score](float t) { score_->setText(std::to_string(roundToInt(score * t))); }));
    bestScore_->setText(std::to_string(GameController::BestScore()));
    rank_->setText(Word::view("Rank", fixedText(getPercent())));
}

float GameFailPanel::getPercent()
{
    const int score = GameController::Score();
    const std::vector<double> row = RedeemAward::getLeverScoreNum(score);
    if (row.empty())
        return kRankBeyondTable;
    const auto whole = [&](std::size_t entry) { return static_cast<float>(roundToInt(row.at(entry))); };
    // With a row of 100 and 20, a score of 500 gives 500 / 100 + 20 = 25; higher results stop at
    // 99.99.
    return std::min(kTopRank, static_cast<float>(score) / whole(0) + whole(1));
}

void GameFailPanel::OnClick_TarAgain()
{
    UIController::instance->GameOverupdateCoidNumber();
    CloseView();
    GameController::Instance->ReplayLevelButton();
}

} // namespace tumblor

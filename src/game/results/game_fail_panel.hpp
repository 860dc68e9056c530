#pragma once

#include "game/results/result_panel.hpp"

namespace tumblor {

/// The end of a lost run: its score, the best score, a rank, and the way to try the level again.
class GameFailPanel : public AnimationViewBase {
public:
    static inline engine::Ref<GameFailPanel> instance;

    void showFailPanel();

    /// The share of players that the score is said to beat.
    static float getPercent();

    void OnClick_TarAgain();

protected:
    void onCreate() override;

private:
    engine::Ref<engine::Text> score_;
    engine::Ref<engine::Text> bestScore_;
    engine::Ref<engine::Text> rank_;
};

} // namespace tumblor

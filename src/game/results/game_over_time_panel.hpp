#pragma once

#include "game/results/result_panel.hpp"

namespace tumblor {

/// Gives the player five seconds to trade a video for going on from where the ball died.
class GameOverTimePanel : public ResultPanel {
public:
    static inline engine::Ref<GameOverTimePanel> instance;

    void showGameOverTimePanel();

    void UserVideoOnClick();

    /// Gives up, on a tap or when the time has run out.
    void noThanksClick();

protected:
    void onCreate() override;

private:
    static constexpr int kOfferSeconds = 5;
    static constexpr std::string_view entry = "DangerPanel";

    engine::Routine countDown();

    engine::Ref<engine::Object> Btn_tanks;
    engine::Ref<engine::Image> timeBar_;
    engine::Ref<engine::Text> timeText_;

    int TotalTime = kOfferSeconds;
    float TotalBarTime = kOfferSeconds;
    bool isClick = true; ///< false for a give-up by time-out, which is silent
    engine::RoutineHandle CountdownIE;
    engine::RoutineHandle CountdownBarIE;
};

} // namespace tumblor

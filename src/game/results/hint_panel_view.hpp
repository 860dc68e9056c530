#pragma once

#include "game/results/result_panel.hpp"

namespace tumblor {

/// Sells a hint for diamonds, for coins or for a video.
class HintPanelView : public ResultPanel {
public:
    void showHintPanel();

    void userClaim();
    void userDiamond();
    void userCoin();

protected:
    void onCreate() override;

private:
    static constexpr std::string_view entry = "HintPanel";

    engine::Ref<engine::Text> DiamondNumText;
    engine::Ref<engine::Text> CoinNumText;
};

/// Confirms a hint, and goes after a second.
class HintSuccessPanelView : public ResultPanel {
public:
    void showHintSuccessPanel(int type);
};

} // namespace tumblor

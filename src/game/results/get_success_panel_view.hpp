#pragma once

#include "game/results/result_panel.hpp"

namespace tumblor {

/// Shows the diamonds of a won level for a moment, then sends them flying to their counter.
class GetSuccessPanelView : public ResultPanel {
public:
    void showGetSuccessPanel(double num);

protected:
    void onCreate() override;

private:
    static constexpr const char* entry = "BasePanel";

    engine::Ref<engine::Text> DiamondNumText;
};

} // namespace tumblor

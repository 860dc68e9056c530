#pragma once

#include "game/results/result_panel.hpp"

namespace tumblor {

/// The four chests at the end of a bonus level. The first ones open for free, each further one for a video.
class BounsPanel : public ResultPanel {
public:
    static constexpr int kChests = 4;

    static inline engine::Ref<BounsPanel> instance;

    /// Shows "x5" on a tag, or hides the tag, as the online settings say. No amount is multiplied by it.
    static void showMultipleTag(engine::Object& tag);

    void InitAndShowPanel();

    void OnClick_ChildBoun(engine::Object& chest);
    void OnClick_Continue();

    /// Counts the chest that was tapped last and shows what is in it.
    void showResultPanel();

    /// Shows that chest as open, and the others as costing a video once the free ones are used up.
    void hiddenBox();

    void hideBounsPanel() { CloseView(); }

protected:
    void onCreate() override;

private:
    static constexpr std::string_view entry = "BoxPanel";

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Object> continueButton_;
    std::vector<engine::Ref<engine::Object>> List_BounsObj;
    engine::Ref<engine::Object> childButton;
    int openNumber = 0;
};

} // namespace tumblor

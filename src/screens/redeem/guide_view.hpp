#pragma once

#include "game/shell/animation_view_base.hpp"

namespace tumblor {

/// The home guide. Its first page leads to the offers, and its second back into the game.
class GuideView : public AnimationViewBase {
public:
    void OpenTaskList();
    /// Ends the guides for good.
    void CloseLastView();

    engine::Ref<engine::Object> page1;
    engine::Ref<engine::Object> page2;

protected:
    void onCreate() override;
};

} // namespace tumblor

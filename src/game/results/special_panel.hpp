#pragma once

#include "game/results/result_panel.hpp"

namespace tumblor {

/// The banner that announces a bonus level. It is part of the scene, and lets the player play beneath it.
class SpecialPanel : public AnimationViewBase {
public:
    static inline engine::Ref<SpecialPanel> instance;

    void ShowPanel();

protected:
    void onCreate() override;

private:
    engine::Ref<engine::ClipPlayer> Animation_Self;
    engine::Tween hiding_;
};

} // namespace tumblor

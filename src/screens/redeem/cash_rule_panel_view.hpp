#pragma once

#include "engine/ui/button.hpp"
#include "game/shell/animation_view_base.hpp"

namespace tumblor {

/// The rules page, which can only be read and closed.
class CashRulePanelView : public AnimationViewBase {
protected:
    void onCreate() override { engine::onTap(*this, "CloseView", &CashRulePanelView::CloseView); }
};

} // namespace tumblor

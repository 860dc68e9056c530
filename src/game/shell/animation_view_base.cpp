/*
 * Closes a pop-up through the shared panel manager and hides it once that calls back.
 */
#include "game/shell/animation_view_base.hpp"

#include "foundation/global.hpp"
#include "game/shell/panel_manager.hpp"

namespace tumblor {

void AnimationViewBase::CloseView()
{
    engine::Ref(Global::PanelManager)->close_eff(object(), false, [this] { hide(); });
}

} // namespace tumblor

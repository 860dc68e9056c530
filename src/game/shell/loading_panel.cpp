/*
 * Counts a wait down once a second and hides the seconds label at zero, leaving the message.
 */
#include "game/shell/loading_panel.hpp"

#include "engine/system/clock.hpp"
#include "engine/ui/text.hpp"
#include "foundation/numbers.hpp"

#include <algorithm>

namespace tumblor {

using namespace engine;

void LoadingPanel::setMsg(const std::string& msg, float time)
{
    part<Text>("label_msg").setText(msg);
    se = time;
    showSeconds();
}

void LoadingPanel::onFrame()
{
    dt += clock::frameTime();
    // The tolerance lets frame times that sum to just under 1 count as a full second.
    if (dt < 1 - kTimeTolerance)
        return;
    dt = 0;
    se = std::max(0.0F, se - 1);
    showSeconds();
}

void LoadingPanel::showSeconds() const
{
    auto& label = part<Text>("label_se");
    label.setText(generalText(se) + "se");
    label.setActive(se > 0);
}

} // namespace tumblor

/*
 * Fills in a message panel and has the panel manager close it when closePage is tapped.
 */
#include "game/shell/tips.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "game/shell/panel_manager.hpp"

namespace tumblor {

using namespace engine;

void Tips::onCreate()
{
    onTap(*this, "closePage", &Tips::closePage);
}

void Tips::setTips(const std::string& msg)
{
    part<Text>("msgLabel").setText(msg);
}

void Tips::setTip(const std::string& titleValue, const std::string& msg)
{
    // A caller of setTips alone leaves the title as it stands.
    part<Text>("title").setText(titleValue);
    setTips(msg);
}

void Tips::closePage()
{
    Ref(Global::PanelManager)->close_eff(object());
}

} // namespace tumblor

/*
 * Handles the two buttons of the home guide: one opens the offers list and leaves "isGuide" alone,
 * the other clears that flag and saves.
 */
#include "screens/redeem/guide_view.hpp"

#include "engine/ui/button.hpp"
#include "foundation/global.hpp"
#include "game/shell/head_contrl.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"

namespace tumblor {

using namespace engine;

void GuideView::onCreate()
{
    page1 = part("page1");
    page2 = part("page2");
    onTap(*this, "OpenTaskList", &GuideView::OpenTaskList);
    onTap(*this, "CloseLastView", &GuideView::CloseLastView);
}

void GuideView::OpenTaskList()
{
    Ref(Global::HeadCtr)->openCashListPanel();
    hide();
}

void GuideView::CloseLastView()
{
    GameData::setInfoToBool("isGuide", false);
    // Comes after the flag is cleared, so that the saved state already has the new value.
    LocalData::saveDataToServer();
    hide();
}

} // namespace tumblor

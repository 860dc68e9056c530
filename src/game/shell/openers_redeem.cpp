/*
 * Opens the panels through which a player redeems rewards, from the list and its rules to the
 * input, the confirmation and the guide. Data from the caller travels in a setup call, which
 * PanelManager::load runs on the panel once it has been attached and its effect started.
 */
#include "foundation/global.hpp"
#include "game/shell/openers.hpp"
#include "screens/redeem/cash_list_panel_view.hpp"
#include "screens/redeem/input_id_panel_view.hpp"
#include "screens/redeem/redeem_panel_view.hpp"
#include "screens/redeem/redeem_success_panel.hpp"
#include "screens/redeem/select_game_panel_view.hpp"

namespace tumblor {

using namespace openers;

void HeadContrl::openCashListPanel()
{
    // The check comes before open(), so that hidden rewards also mean no sound.
    if (Global::showAward())
        open(kPutUp, "CashListPanel", kFromRight, panelNodeStoreLayer, setup(&CashListPanelView::setData));
}

void HeadContrl::OpenCashRulePanel()
{
    open(kPutDown, "CashRulePanel", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::OpenUserSelectGame(bool first, const std::string& type, const Value& gameArray)
{
    // setup() copies these arguments into its closure; their order must match the parameters of
    // StartView.
    open(kPutDown, "SelectGamePanel", kPopUp, panelNodeStoreLayer,
         setup(&SelectGamePanelView::StartView, first, type, gameArray));
}

void HeadContrl::OpenUserInputView(int style, const std::string& type)
{
    open(kPutDown, "InputIDPanel", kPopUp, panelNodeStoreLayer,
         setup(&InputIDPanelView::setData, style, type));
}

void HeadContrl::OpenRedeemView(const Value& data)
{
    open(kPutDown, "RedeemPanel", kPopUp, panelNodeStoreLayer, setup(&RedeemPanelView::setData, data));
}

void HeadContrl::OpenRedeemSuccessView(const Value& data)
{
    open(kPutDown, "RedeemSuccessPanel", kPopUp, panelNodeStoreLayer,
         setup(&RedeemSuccessPanel::setData, data));
}

void HeadContrl::openGuidepanel()
{
    open(kSilent, "GuidePanel", kPopUp, panelNode);
}

} // namespace tumblor

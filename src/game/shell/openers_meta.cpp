/*
 * Opens the panels for skins, shop, settings, contact, terms, privacy, rating, debugging and
 * titled tips. The methods choose a sound, a template, an effect and a layer, add a setup call
 * where the panel has to be filled, and leave the rest to PanelManager::load.
 */
#include "foundation/global.hpp"
#include "game/shell/main_ctr.hpp"
#include "game/shell/openers.hpp"
#include "game/shell/tips.hpp"
#include "screens/debug/gm_node.hpp"
#include "screens/settings/setting_panel_view.hpp"
#include "screens/skins/skin_panel.hpp"

namespace tumblor {

using namespace openers;

void HeadContrl::openTipsPanel(const std::string& title, const std::string& msg)
{
    open(kSilent, MainCtr::mTitleTips, kPopUp, panelNode, setup(&Tips::setTip, title, msg));
}

void HeadContrl::openSkinsListPanel()
{
    if (Global::showAward())
        open(kPutUp, "SkinsPanel", kFromRight, panelNodeStoreLayer, setup(&SkinPanel::ShowPanel));
}

void HeadContrl::OpenShopPanel()
{
    // Unlike the settings, the shop goes into the layer below the counters, so it does not cover
    // them.
    open(kPutDown, "ShopPanel", kFromBottom, panelNode);
}

void HeadContrl::OpenSettingPanel()
{
    open(kPutDown, "SettingPanel", kFromBottom, panelNodeStoreLayer, setup(&SettingPanelView::ShowPanel));
}

void HeadContrl::OpenContactUs()
{
    // This name differs from "ContactUs" only in the case of one letter, yet the two are saved and
    // listed as separate panels.
    open(kPutDown, "Contactus", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::openContractUsPanel()
{
    open(kPutUp, "ContactUs", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::OpentermsPanel()
{
    open(kPutDown, "TermsPanel", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::OpenPrivacyPanel()
{
    open(kPutDown, "PrivacyPanel", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::openRatingPanel()
{
    open(kPutUp, "Rating", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::openGMNodePanel()
{
    open(kPutUp, "GMNode", kPopUp, panelNodeStoreLayer, setup(&GMNode::initGMNode));
}

} // namespace tumblor

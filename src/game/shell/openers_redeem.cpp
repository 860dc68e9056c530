#include "foundation/global.hpp"
#include "game/shell/openers.hpp"

namespace tumblor {

using namespace openers;

void HeadContrl::openCashListPanel()
{
    if (Global::showAward())
        open(kPutUp, "CashListPanel", kFromRight, panelNodeStoreLayer);
}

void HeadContrl::OpenCashRulePanel()
{
    open(kPutDown, "CashRulePanel", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::OpenUserSelectGame(bool /*first*/, const std::string& /*type*/, const Value& /*gameArray*/)
{
    open(kPutDown, "SelectGamePanel", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::OpenUserInputView(int /*style*/, const std::string& /*type*/)
{
    open(kPutDown, "InputIDPanel", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::OpenRedeemView(const Value& /*data*/)
{
    open(kPutDown, "RedeemPanel", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::OpenRedeemSuccessView(const Value& /*data*/)
{
    open(kPutDown, "RedeemSuccessPanel", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::openGuidepanel()
{
    open(kSilent, "GuidePanel", kPopUp, panelNode);
}

} // namespace tumblor

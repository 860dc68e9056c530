#include "game/shell/openers.hpp"

namespace tumblor {

using namespace openers;

void HeadContrl::OpenGameSuccessView(bool /*isProgress*/)
{
    open(kPutUp, "SuccessfulPanel", kPopUp, panelNode);
}

void HeadContrl::OpenGetSuccessView(double /*num*/)
{
    open(kPutDown, "GetSuccessPanel", kPopUp, panelNode);
}

void HeadContrl::OpenGameFailPanel()
{
    open(kPutDown, "GameFailPanel", kPopUp, panelNode);
}

void HeadContrl::OpenGameOverTimePanel()
{
    open(kPutDown, "GameOverTimePanel", kPopUp, panelNode);
}

void HeadContrl::OpenGameBounsPanel()
{
    open(kPutDown, "BounsPanel", kPopUp, panelNode);
}

void HeadContrl::OpenResultPanel(int /*num*/)
{
    open(kPutDown, "OpenResultPanel", kPopUp, panelNode);
}

void HeadContrl::OpenHintPanel()
{
    open(kPutDown, "HintPanel", kPopUp, panelNodeStoreLayer);
}

void HeadContrl::SuccessHintPanel(int /*type*/)
{
    open(kPutDown, "HitSuccessPanel", kPopUp, panelNodeStoreLayer);
}

} // namespace tumblor

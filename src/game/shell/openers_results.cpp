/*
 * Opens the panels that report on a round or offer a hint, passing on a result such as an amount
 * or a type where the panel needs one. They all use the pop-up effect, so their templates must
 * have a child named "main", or opening them throws. The round's panels go into the game layer,
 * whose children panelCount counts, while the two hint panels go into the store layer and stay out
 * of that count.
 */
#include "game/results/bouns_panel.hpp"
#include "game/results/game_fail_panel.hpp"
#include "game/results/game_over_time_panel.hpp"
#include "game/results/get_success_panel_view.hpp"
#include "game/results/hint_panel_view.hpp"
#include "game/results/open_result_panel.hpp"
#include "game/results/successful_panel.hpp"
#include "game/shell/openers.hpp"

namespace tumblor {

using namespace openers;

void HeadContrl::OpenGameSuccessView(bool isProgress)
{
    open(kPutUp, "SuccessfulPanel", kPopUp, panelNode, setup(&SuccessfulPanel::SetPanelState, isProgress));
}

void HeadContrl::OpenGetSuccessView(double num)
{
    open(kPutDown, "GetSuccessPanel", kPopUp, panelNode,
         setup(&GetSuccessPanelView::showGetSuccessPanel, num));
}

void HeadContrl::OpenGameFailPanel()
{
    open(kPutDown, "GameFailPanel", kPopUp, panelNode, setup(&GameFailPanel::showFailPanel));
}

void HeadContrl::OpenGameOverTimePanel()
{
    open(kPutDown, "GameOverTimePanel", kPopUp, panelNode, setup(&GameOverTimePanel::showGameOverTimePanel));
}

void HeadContrl::OpenGameBounsPanel()
{
    open(kPutDown, "BounsPanel", kPopUp, panelNode, setup(&BounsPanel::InitAndShowPanel));
}

void HeadContrl::OpenResultPanel(int num)
{
    open(kPutDown, "OpenResultPanel", kPopUp, panelNode, setup(&OpenResultPanel::showResultPanel, num));
}

void HeadContrl::OpenHintPanel()
{
    open(kPutDown, "HintPanel", kPopUp, panelNodeStoreLayer, setup(&HintPanelView::showHintPanel));
}

void HeadContrl::SuccessHintPanel(int type)
{
    // The name is that of the template, "Prefab/HitSuccessPanel", and not that of the view class.
    open(kPutDown, "HitSuccessPanel", kPopUp, panelNodeStoreLayer,
         setup(&HintSuccessPanelView::showHintSuccessPanel, type));
}

} // namespace tumblor

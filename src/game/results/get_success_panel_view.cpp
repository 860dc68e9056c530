/*
 * Shows an amount of diamonds for a second, then closes and has the head controller launch 50
 * flying diamonds for it.
 */
#include "game/results/get_success_panel_view.hpp"

#include "engine/ui/text.hpp"
#include "foundation/global.hpp"
#include "foundation/numbers.hpp"
#include "game/shell/fly_in/dia_item.hpp"
#include "game/shell/fly_in/in_flight.hpp"
#include "game/shell/head_contrl.hpp"

namespace tumblor {
namespace {

constexpr int kShowMillis = 1000;
constexpr int kFlyingDiamonds = 50;

} // namespace

void GetSuccessPanelView::onCreate()
{
    DiamondNumText = part<engine::Text>("DiamondNumText");
}

void GetSuccessPanelView::showGetSuccessPanel(double num)
{
    InFlight::claim(DiaItem::kDiamond, num);
    DiamondNumText->setText(generalText(num));
    // The amount is captured by value, because this call has returned long before the step runs.
    schedule(kShowMillis, [this, num] {
        CloseView();
        Global::HeadCtr->createPPDia(kFlyingDiamonds, num, entry);
    });
}

} // namespace tumblor

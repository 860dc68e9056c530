/*
 * Passes toasts, tips and the busy overlay on to the main controller and decides whether rewards
 * show. The message calls go through one accessor that throws while the controller slot is null,
 * whereas opening the overlay then does nothing.
 */
#include "foundation/global.hpp"

#include "foundation/basic.hpp"
#include "foundation/delayed_process.hpp"
#include "game/shell/main_ctr.hpp"
#include "state/card_data.hpp"
#include "state/other_data.hpp"

#include <stdexcept>

namespace tumblor::Global {
namespace {

constexpr int kLongestOverlayMilliseconds = 5000;

tumblor::MainCtr& shell()
{
    if (!MainCtr)
        throw std::logic_error("the main controller has not started");
    return *MainCtr;
}

} // namespace

bool showAward()
{
    if (Basic::isWhite())
        return false;
    // With `isPimo` set the card flag alone decides; otherwise `isShield` turns rewards off
    // whatever `isFlag` holds.
    return Basic::isPimo ? CardData::isQXJ_OPEN : !OtherData::isShield && CardData::isFlag;
}

void Toast(const std::string& text, engine::Vec2 position, const std::string& color)
{
    shell().addToast(text, color, position);
}

void Tip(const std::string& text)
{
    shell().showTips(text);
}

void TitleTip(const std::string& title, const std::string& text)
{
    shell().showTitleTips(title, text);
}

void showLoading(const std::string& text, float seconds)
{
    if (!MainCtr)
        return;
    MainCtr->showLoading(text, seconds);
    // This limit does not depend on `seconds`, which goes to the controller alone.
    Utils::delayRun(kLongestOverlayMilliseconds, "", closeLoading);
}

void closeLoading()
{
    if (GameCtr && shell().mLoading)
        shell().mLoading->hide();
}

void openClick() {}

} // namespace tumblor::Global

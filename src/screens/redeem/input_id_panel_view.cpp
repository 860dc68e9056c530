/*
 * Takes the typed Player ID and hands it on. `setData` has to come first, since its style and
 * context decide the way. An ID for one order goes straight to the redeem panel; otherwise it is
 * stored and saved, and then either the skin panel is told, or the guide and the offers list are.
 */
#include "screens/redeem/input_id_panel_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/global.hpp"
#include "game/shell/games_controller.hpp"
#include "screens/redeem/cash_list_panel_view.hpp"
#include "screens/redeem/redeem_panel_view.hpp"
#include "screens/skins/skin_panel.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"

namespace tumblor {

using namespace engine;

void InputIDPanelView::onCreate()
{
    m_InputID = part<InputField>("m_InputID");
    m_InputID->onChange.add([this](const std::string& /*text*/) { showSubmitFace(); });
    m_InputID->onSubmit.add([this] {
        // The field's own submit does not come through the button, so the lock is tested here.
        if (!object().locked)
            btnSubmitClick();
    });
    onTap(*this, "m_BtnSubmit", &InputIDPanelView::btnSubmitClick);
    onTap(*this, "btnSubmitLaterClick", &InputIDPanelView::btnSubmitLaterClick);
}

void InputIDPanelView::setData(int entryStyle, const std::string& context)
{
    style = entryStyle;
    type = context;
    // `setData` does not clear the field, so the button's face is worked out from whatever text it
    // still holds.
    showSubmitFace();
    const std::string game = GameData::getInfoToText("gameType");
    part<Image>("m_ImgCard").setSprite("Image/card_" + game);
    part<Image>("m_ImgAvatar").setSprite("Image/avatar_" + game);
}

void InputIDPanelView::showSubmitFace() const
{
    // This changes the picture alone; an empty entry is turned away in `btnSubmitClick`.
    part<Image>("m_BtnSubmit").sprite = m_InputID->text().empty() ? btn_gray_bg : btn_green_bg;
}

void InputIDPanelView::btnSubmitClick()
{
    if (m_InputID->text().empty())
        return;
    CloseView();
    if (style == kForOneOrder)
        RedeemPanelView::instance->refreshName(m_InputID->text());
    else
        storePlayerId();
}

void InputIDPanelView::storePlayerId() const
{
    GameData::setInfoToText("userName", m_InputID->text());
    LocalData::saveDataToServer();
    if (type == "skins") {
        SkinPanel::instance->saveUserName();
        return;
    }
    Ref(Global::GameCtr)->showGuide();
    // The list panel may not have been opened yet. Header mode renews the ID and its buttons
    // without rebuilding the cards.
    if (CashListPanelView::instance)
        CashListPanelView::instance->StartData(CashListPanelView::kHeaderOnly);
}

void InputIDPanelView::btnSubmitLaterClick()
{
    Ref(Global::GameCtr)->showGuide();
    CloseView();
}

} // namespace tumblor

#include "screens/skins/skin_panel.hpp"

#include "engine/scene/template.hpp"
#include "engine/ui/button.hpp"
#include "foundation/global.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/panel_manager.hpp"
#include "screens/outside_game.hpp"
#include "screens/redeem/input_id_panel_view.hpp"
#include "screens/skins/card_item.hpp"
#include "state/config.hpp"
#include "state/game_data.hpp"

namespace tumblor {

using namespace engine;

void SkinPanel::onCreate()
{
    instance = this;
    Button_Modify = part("ModifyButton");
    Button_putID = part("btnEnterPlayerID");
    Image_Head = part<Image>("imgHeads/imgHead");
    Image_Bg = part<Image>("main");
    Text_UserName = part<Text>("NameText");
    Parent_ChildCardItemMountPiont = part("Scroll View/Viewport/Content");

    onTap(*this, "CloseButton", &SkinPanel::OnClick_Close);
    onTap(*this, "ModifyButton", &SkinPanel::OnClick_Modify);
    onTap(*this, "btnEnterPlayerID", &SkinPanel::OnClick_Modify);
    onTap(*this, "ReselectButton", &SkinPanel::OnClick_Reselect);
    onTap(*this, "TipsButton", &SkinPanel::OnClick_Tips);
}

void SkinPanel::ShowPanel()
{
    showBalances(*this);
    saveUserName();
    const bool hasId = !Text_UserName->text().empty();
    Button_putID->setActive(!hasId);
    Button_Modify->setActive(hasId);
    ResetPanel();
}

void SkinPanel::ResetPanel()
{
    const int game = chosenGame();
    const CardManager& catalogue = CardManager::Instance();
    Parent_ChildCardItemMountPiont->destroyChildren();
    for (const CardInfo* piece : catalogue.GetSpritesOfNumber(game))
        instantiate(Config::skins_item, Parent_ChildCardItemMountPiont.get())
            .require<CardItem>()
            .Init(*piece);
    Image_Bg->sprite = catalogue.GetBg(game);
    Image_Head->sprite = catalogue.GetHead(game);
}

void SkinPanel::saveUserName()
{
    Text_UserName->setText(GameData::getInfoToText("userName"));
}

void SkinPanel::OnClick_Close()
{
    Ref(Global::PanelManager)->closeRight(object());
}

void SkinPanel::OnClick_Modify()
{
    Ref(Global::HeadCtr)->OpenUserInputView(InputIDPanelView::kStored, "skins");
}

void SkinPanel::OnClick_Reselect()
{
    reselectGame("skins");
}

void SkinPanel::OnClick_Tips()
{
    Ref(Global::HeadCtr)->OpenCashRulePanel();
}

void SkinPanel::CallOpenGameSelect()
{
    reselectGame("other");
}

} // namespace tumblor

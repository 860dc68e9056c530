/*
 * Binds the panel's buttons and labels once, then fills them from stored state whenever
 * ShowPanel() is called. That refreshes the balances, the name and the ID buttons and ends in
 * ResetPanel(), which rebuilds the cards for the game chosen at that moment. The chosen game and
 * the user name are read afresh and not watched, so a change to either appears only when one of
 * these methods runs again.
 */
#include "screens/skins/skin_panel.hpp"

#include "engine/scene/scene.hpp"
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
    Button_Close = part<Button>("main/UpBackgroundImage/CloseButton");
    Button_Modify = part<Button>("main/UpBackgroundImage/ModifyButton");
    Button_Reselect = part<Button>("main/UpBackgroundImage/ReselectButton");
    Button_Tips = part<Button>("main/UpBackgroundImage/TipsButton");
    Button_putID = part<Button>("main/UpBackgroundImage/btnEnterPlayerID");
    Image_Head = part<Image>("main/UpBackgroundImage/imgHeads/imgHead");
    Image_Bg = part<Image>("main");
    Text_Coin = part<Text>("main/UpBackgroundImage/gold/txtGold");
    Text_Diamond = part<Text>("main/UpBackgroundImage/diamond/txtDiamond");
    Text_UserName = part<Text>("main/UpBackgroundImage/NameText");
    Parent_ChildCardItemMountPiont = part("main/Scroll View/Viewport/Content");
    Prefab_Card = loadTemplate(Config::skins_item);

    Button_Close->onTap.add([this] { OnClick_Close(); });
    Button_Modify->onTap.add([this] { OnClick_Modify(); });
    Button_putID->onTap.add([this] { OnClick_Modify(); });
    Button_Reselect->onTap.add([this] { OnClick_Reselect(); });
    Button_Tips->onTap.add([this] { OnClick_Tips(); });
}

void SkinPanel::ShowPanel()
{
    showBalances(*Text_Diamond, *Text_Coin);
    // Must come before the test below, which reads the ID back from the label. An empty ID shows
    // only the enter button, a stored one only the modify button; both open the same input.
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
    // Without this, a second call would add the new game's cards after the old ones.
    Parent_ChildCardItemMountPiont->destroyChildren();
    const std::string cardName = std::string("CardItem").append(kCloneSuffix);
    for (const CardInfo* piece : catalogue.GetSpritesOfNumber(game))
        scene::add(Prefab_Card().named(cardName), Parent_ChildCardItemMountPiont.get())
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

// Differs from OnClick_Reselect() only in the argument it passes on.
void SkinPanel::CallOpenGameSelect()
{
    reselectGame("other");
}

} // namespace tumblor

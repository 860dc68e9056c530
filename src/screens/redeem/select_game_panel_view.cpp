#include "screens/redeem/select_game_panel_view.hpp"

#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/head_contrl.hpp"
#include "screens/outside_game.hpp"
#include "screens/redeem/cash_list_panel_view.hpp"
#include "screens/redeem/input_id_panel_view.hpp"
#include "screens/skins/skin_panel.hpp"
#include "state/game_data.hpp"

#include <utility>

namespace tumblor {

using namespace engine;

void SelectGamePanelView::onCreate()
{
    instance = this;
    m_BtnConfirm = part<Image>("m_BtnConfirm");
    m_BtnCancel = part("m_BtnCancel");
    txtHint = part("txtHint");
    onTap(*this, "m_BtnConfirm", &SelectGamePanelView::ConfimBtnClick);
    onTap(*this, "m_BtnCancel", &SelectGamePanelView::CancelBtnClick);

    int game = kFirstGame;
    for (Toggle* toggle : part("scrollContent").getAll<Toggle>()) {
        toggle->onChange.add([this, game, toggle](bool on) { pick(game, *toggle, on); });
        m_ToggList.emplace_back(toggle);
        ++game;
    }
}

void SelectGamePanelView::pick(int game, Toggle& toggle, bool on)
{
    toggle.interactable = !on;
    showHint(!m_isOne);
    if (!on)
        return;
    m_toggleGame = true;
    m_gameID = game;
    if (m_isOne)
        m_BtnConfirm->sprite = btnImg;
}

void SelectGamePanelView::StartView(bool isOne, const std::string& context, const Value& gameList)
{
    UtilsLog::log("游戏列表出现拉——————————");
    m_isOne = isOne;
    type = context;
    for (const auto& toggle : m_ToggList)
        toggle->setOn(false);
    showHint(false);
    m_BtnCancel->setActive(!isOne);
    m_BtnConfirm->sprite = isOne ? btnOff : btnRed;
    if (!isOne)
        preselect();
    showGames(gameList);
}

void SelectGamePanelView::preselect()
{
    UtilsLog::log("游戏类型 : " + std::to_string(m_gameID));
    const bool pickedBefore = m_gameID != 0;
    const std::int64_t index =
        std::int64_t{pickedBefore ? m_gameID : GameData::getInfoToInt("gameType")} - kFirstGame;
    if (index >= 0 && std::cmp_less(index, m_ToggList.size()))
        m_ToggList[index]->setOn(true);
    showHint(pickedBefore);
    UtilsLog::log("游戏类型 : " + std::to_string(index));
}

void SelectGamePanelView::showHint(bool shown) const
{
    txtHint->setActive(shown);
    part("prompt").setActive(!shown);
}

void SelectGamePanelView::showGames(const Value& gameList) const
{
    // An empty list counts as none: the first choice cannot be left without a game.
    for (std::size_t place = 0; place < m_ToggList.size(); ++place) {
        const Toggle& toggle = *m_ToggList[place];
        const bool listed = place < gameList.size();
        toggle.setActive(listed || gameList.empty());
        if (listed) {
            const std::string game = toText(gameList.at(place));
            toggle.part<Image>("Background").setSprite("Image/icon_" + game);
            toggle.part<Text>("Label").setText(std::string(getGameName(game)));
        }
    }
}

void SelectGamePanelView::ConfimBtnClick()
{
    if (!m_toggleGame) {
        Global::Toast(Word::view("SelectGameTip"), {0, 500});
        return;
    }
    chooseGame(m_gameID);
    CloseView();
    if (m_isOne)
        Ref(Global::HeadCtr)->OpenUserInputView(InputIDPanelView::kStored, "other");
    else if (type == "skins")
        SkinPanel::instance->ResetPanel();
    else if (CashListPanelView::instance)
        CashListPanelView::instance->SelectGamePropsList();
}

} // namespace tumblor

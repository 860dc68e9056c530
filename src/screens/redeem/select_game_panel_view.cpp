/*
 * Runs the choice of a game from a row of toggles. StartView resets the toggles, fills them
 * through showGames and, when it is not the first run, marks the current game through preselect. A
 * toggle that changes calls pick, which records the game; ConfimBtnClick then applies it and goes
 * on to the ID page or refreshes the screen behind. m_ToggList and games_ run in parallel, so a
 * toggle's place is also the place of its game.
 */
#include "screens/redeem/select_game_panel_view.hpp"

#include "foundation/global.hpp"
#include "foundation/helpers/tools.hpp"
#include "foundation/language/word.hpp"
#include "foundation/utils_log.hpp"
#include "game/shell/head_contrl.hpp"
#include "screens/outside_game.hpp"
#include "screens/progress.hpp"
#include "screens/redeem/cash_list_panel_view.hpp"
#include "screens/redeem/input_id_panel_view.hpp"
#include "screens/skins/skin_panel.hpp"
#include "state/game_data.hpp"

#include <algorithm>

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

    for (Toggle* toggle : part("scrollContent").getAll<Toggle>()) {
        // The place is the list's size before the toggle is added, so it is the toggle's own
        // index, and it is captured by value.
        toggle->onChange.add([this, place = m_ToggList.size()](bool on) { pick(place, on); });
        m_ToggList.emplace_back(toggle);
    }
}

void SelectGamePanelView::pick(std::size_t place, bool on)
{
    // The chosen toggle stops taking taps, so a second tap cannot switch it off and leave no
    // choice.
    m_ToggList[place]->interactable = !on;
    showHint(!m_isOne);
    if (!on)
        return;
    m_toggleGame = true;
    m_gameID = games_.at(place);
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
    // After the loop, because a toggle that reports its change there goes through pick, which sets
    // the hint as well.
    showHint(false);
    m_BtnCancel->setActive(!isOne);
    m_BtnConfirm->sprite = isOne ? btnOff : btnRed;
    showGames(gameList);
    if (!isOne)
        preselect();
}

void SelectGamePanelView::preselect()
{
    UtilsLog::log("游戏类型 : " + std::to_string(m_gameID));
    // Read before setOn, since pick overwrites m_gameID.
    const bool pickedBefore = m_gameID != 0;
    const int game = pickedBefore ? m_gameID : GameData::getInfoToInt("gameType");
    // A game that is not in the list gives an index equal to the size, and then nothing is marked.
    const auto index = std::ranges::find(games_, game) - games_.begin();
    if (index < std::ssize(games_)) {
        m_ToggList[index]->setOn(true);
        Ref(Tools::GetChild(m_ToggList[index]->object(), "Checkmark"))->show();
    }
    // Last, so that it overrides the hint that pick sets when the toggle above reports its change.
    showHint(pickedBefore);
    UtilsLog::log("游戏类型 : " + std::to_string(index));
}

void SelectGamePanelView::showHint(bool shown) const
{
    txtHint->setActive(shown);
    part("prompt").setActive(!shown);
}

void SelectGamePanelView::showGames(const Value& gameList)
{
    // An empty list counts as none: the first choice cannot be left without a game.
    games_.clear();
    for (const auto& toggle : m_ToggList) {
        const std::size_t place = games_.size();
        // With two games listed, the toggle at place 2 is hidden but still takes kFirstGame + 2,
        // so games_ has an entry for each toggle.
        const int usual = kFirstGame + static_cast<int>(place);
        const bool listed = place < gameList.size();
        const std::string id = listed ? toText(gameList.at(place)) : std::to_string(usual);
        const std::string_view name = getGameName(id);
        // Whatever the order of the list, the player gets the game whose name was tapped.
        games_.push_back(name.empty() ? usual : std::stoi(id));
        toggle->setActive(listed || gameList.empty());
        toggle->part<Image>("Background").setSprite("Image/icon_" + id);
        toggle->part<Text>("Label").setText(std::string(name));
    }
}

void SelectGamePanelView::ConfimBtnClick()
{
    if (!m_toggleGame) {
        Global::Toast(Word::view("SelectGameTip"), kHighToast);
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

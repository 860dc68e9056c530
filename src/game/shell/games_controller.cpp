/*
 * Connects the menu buttons and the round's events to the panels that answer them, many of them
 * through HeadContrl. onCreate does the wiring; showPanel later starts the game load and asks the
 * server for the outside games. The reply is kept in gameList and may open the selection at once,
 * unless a menu panel was opened first, which ends the listening.
 */
#include "game/shell/games_controller.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "foundation/events/event_id.hpp"
#include "foundation/global.hpp"
#include "foundation/utils_log.hpp"
#include "game/ball/game_controller.hpp"
#include "game/ball/h_game_manager.hpp"
#include "game/results/special_panel.hpp"
#include "game/shell/head_contrl.hpp"
#include "game/shell/main_ctr.hpp"
#include "game/shell/reply_error.hpp"
#include "net/socket_send.hpp"
#include "screens/redeem/guide_view.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"

#include <nlohmann/json.hpp>

namespace tumblor {
namespace {

using namespace engine;

// Looked up at each call, since HeadContrl registers itself only when it is enabled.
HeadContrl& head()
{
    return *Ref(Global::HeadCtr);
}

} // namespace

void GamesController::onCreate()
{
    Instance = this;
    routeRoundEvents();

    const Object& screen = scene::root().part("gameObj");
    // Wires a tap to the given method of this controller. The returned object matters for the two
    // buttons that setFlag shows and hides later.
    const auto menuButton = [&](std::string_view name, void (GamesController::*open)()) -> Object& {
        screen.part<Button>(name).onTap.add([this, open] { (this->*open)(); });
        return screen.part(name);
    };
    Button_Apply = menuButton("ApplyPanel", &GamesController::OpenTaskList);
    Button_Skins = menuButton("SkinsPanel", &GamesController::OpenSkinsList);
    menuButton("ShopPanel", &GamesController::OpenShop);
    menuButton("SettingPanel", &GamesController::OpenSettingPanel);
}

void GamesController::routeRoundEvents()
{
    // At once: the panel's own pop-up is what the player sees of the change.
    HGameManager::OnGameWin.add([](bool bonus) {
        if (bonus)
            head().OpenGameBounsPanel();
        else
            head().OpenGameSuccessView(true);
    });
    // The flag of this event and of the two below is ignored.
    HGameManager::OnGameOverTime.add([](bool) { head().OpenGameOverTimePanel(); });
    HGameManager::OnGameOver.add([](bool) { head().OpenGameFailPanel(); });
    HGameManager::OnGameSpecial.add([](bool) { SpecialPanel::instance->ShowPanel(); });
}

void GamesController::onStart()
{
    // Until this is set, HeadContrl's setFlag may find no controller and leave the reward buttons
    // alone.
    Global::GameCtr = this;
}

Handlers GamesController::handlers() const
{
    // The name has to match the one in the listen and stopListening calls.
    return {{"S2C_202202game_list", &GamesController::S2C_202202game_list}};
}

void GamesController::showPanel()
{
    GameData::addToInfo("isFirstEntry", 1);
    Ref(Global::MainCtr)->gameObj->show();
    GameController::Instance->showGameLoad();
    NetworkRequests();
}

void GamesController::NetworkRequests()
{
    // Listening starts before the request goes out, so that a quick reply finds its handler.
    listen("S2C_202202game_list", EventID::S2C_202202game_list);
    SocketSend::C2S_202202_game_list();
}

void GamesController::S2C_202202game_list(const Value& msg)
{
    if (toastError(msg))
        return;
    const Value& data = optionalField(msg, "data");
    // Without an object under data, the previous gameList stays.
    if (!data.is_object())
        return;
    UtilsLog::log("游戏列表————————");
    // Stored before the check below, so the list is kept even if the selection does not open. A
    // new list replaces the pointer, and whoever still holds the old one keeps it unchanged.
    gameList = std::make_shared<const Value>(elements(field(data, "list")));
    if (Global::showAward() && GameData::getInfoToInt("gameType") == 0) {
        UtilsLog::log("出现游戏列表————————");
        head().OpenUserSelectGame(true, "other", *gameList);
    }
}

void GamesController::close()
{
    stopListening("S2C_202202game_list", EventID::S2C_202202game_list);
}

void GamesController::setFlag()
{
    Button_Apply->setActive(Global::showAward());
    Button_Skins->setActive(Global::showAward());
}

void GamesController::showGuide()
{
    if (Global::showAward())
        showGuidePage(true);
}

void GamesController::showLastGuide()
{
    showGuidePage(false);
}

void GamesController::showGuidePage(bool first) const
{
    if (!GameData::getInfoToBool("isGuide"))
        return;
    const auto& guideView = scene::root().part<GuideView>("guideView");
    // Both pages belong to one view, so showing one has to hide the other.
    guideView.page1->setActive(first);
    guideView.page2->setActive(!first);
    guideView.show();
}

void GamesController::nextLevel()
{
    // Has to come before the save, which would otherwise send the state from before the move to
    // the next level.
    GameController::Instance->NextLevelButton();
    // At once, and on the server too, whose copy may win at the next start: else a kill would take the level
    // back.
    LocalData::saveDataToServer();
}

void GamesController::continueGame()
{
    GameController::Instance->ContinueGame();
}

// Like the other three openers, this also ends the listening, so a late reply cannot bring up the
// selection over the panel.
void GamesController::OpenSettingPanel()
{
    head().OpenSettingPanel();
    close();
}

void GamesController::OpenTaskList()
{
    head().openCashListPanel();
    close();
}

void GamesController::OpenSkinsList()
{
    head().openSkinsListPanel();
    close();
}

void GamesController::OpenShop()
{
    head().OpenShopPanel();
    close();
}

} // namespace tumblor

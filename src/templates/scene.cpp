#include "templates/scene.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "game/shell/fly_in/res_ctr.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/main_ctr.hpp"
#include "game/shell/panel_manager.hpp"
#include "templates/ball/play.hpp"
#include "templates/meta/meta.hpp"
#include "templates/redeem/redeem.hpp"
#include "templates/results/results.hpp"
#include "templates/shell/shell.hpp"

namespace tumblor::templates {
namespace {

using engine::Canvas;

/// The sheets in front of the 3D world, from the back to the front.
enum Sheet { kPlayScreen, kLoosePanels, kGuide, kHeadUpDisplay, kMessages };

Node mainController()
{
    return Node("MainCtr", {headUpDisplay(), loadingScreen()})
        .with<Canvas>(kHeadUpDisplay)
        .with<MainCtr>()
        .with<PanelManager>()
        .with<ResCtr>(flyInItem);
}

Node gameScreen()
{
    return Node("gameObj",
                {playWorld(), Node("Canvas", {playScreen(), specialPanel()}).with<Canvas>(kPlayScreen)});
}

} // namespace

void buildScene()
{
    defineShellTemplates();
    defineBallTemplates();
    defineRedeemTemplates();
    defineMetaTemplates();
    defineResultTemplates();

    // The main controller comes first: it loads the player's state, which the others read when they are
    // created.
    engine::scene::add(
        Node("Game", {
                         mainController(),
                         cardManager(),
                         gameScreen(),
                         Node("GamesController").with<Canvas>(kLoosePanels).with<GamesController>(),
                         Node("Guide", {homeGuide().named("guideView").hidden()}).with<Canvas>(kGuide),
                         Node("Messages", {busyOverlay(), Node("toastPanel").fill()}).with<Canvas>(kMessages),
                     }));
}

} // namespace tumblor::templates

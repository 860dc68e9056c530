/*
 * Finds a way through the game by what the screen shows: buttons of the visible canvases are
 * gathered with their centres, one that a hit test confirms is picked by chance, and a tap goes to
 * its centre. The way back to playing alternates between an attempt at one layer and one such tap,
 * until the score rises or the patience runs out. The dice that choose among the buttons are
 * seeded by whoever makes the player.
 */
#include "stress/player.hpp"

#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "foundation/language/word.hpp"
#include "game/ball/game_controller.hpp"
#include "game/shell/panel_manager.hpp"
#include "net/net_work_ctrl.hpp"
#include "platform/sorvel_apps_flyer.hpp"
#include "server/local_server.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace tumblor::test {
namespace {

using namespace engine;

// RandomPlayer presses fingers 2, 3 and 4, so this number has to differ from those.
constexpr int kFinger = 1;
constexpr double kThinkingSeconds = 0.25;
constexpr double kPatienceSeconds = 300;

// clang-format off
const std::vector<std::string_view> kWaysOn = {
    "close", "CloseView", "CloseButton", "closePage", "backBtnClick", "onBtnClose", "onBtnCloseCountryNode",
    "btnNoShow", "btnGet", "btnNo", "btnAgain", "box_close", "btnClaim", "ContinueButton", // the results
    "Toggle", "m_BtnConfirm", "m_BtnCancel", "btnSubmitLaterClick",                        // the choice of game
    "OpenTaskList", "bg", "backBtn", "CloseLastView",                                      // the guides
};
// clang-format on

bool isAskedToCheckTheNetwork(const Driver& game)
{
    return std::ranges::any_of(game.find("toastPanel").getAll<Text>(),
                               [](const Text* toast) { return toast->text() == Word::common("NoNet"); });
}

} // namespace

void Player::getBackToPlaying()
{
    for (const double deadline = clock::now() + kPatienceSeconds; clock::now() < deadline;) {
        // playOn() also returns normally when it could not play, so only a higher score counts as
        // being back.
        const int score = GameController::Score();
        playOn(1);
        if (GameController::Score() > score)
            return;
        tapOnwards();
        // With neither the link nor an ad, a won level waits for the network on purpose, and says so.
        if (isAskedToCheckTheNetwork(game_) && !SorvelAppsFlyer::INSTANCE.HasInterstitialAd()) {
            game_.app().localServer()->start();
            game_.until([] { return NetWorkCtrl::Instance().isNetValid(); }, "the link to come back");
        }
    }
    throw std::runtime_error("there is no way back to playing from " + describeScreen());
}

void Player::playOn(std::optional<int> layers)
{
    try {
        if (game_.canPlay())
            game_.play(layers);
    } catch (const std::runtime_error&) {
        // If play is still possible, nothing came in between and the failure is a real one.
        // Otherwise it is dropped, and the finger let go, so that taps can follow.
        if (game_.canPlay())
            throw;
        game_.release();
    }
}

std::optional<Vec2> Player::findButton(const std::vector<std::string_view>& names)
{
    std::vector<std::pair<const Button*, Vec2>> shown;
    for (const Canvas* canvas : Canvas::visible()) {
        walkSheet(canvas->object(), {}, [&](const Object& object, const Placement& placement) {
            const auto* button = object.get<Button>();
            if (button && (names.empty() || std::ranges::count(names, object.name) > 0))
                shown.emplace_back(button, bounds(placement.transform, placement.rect).centre());
        });
    }
    // Shuffling comes before the hit test, so chance decides among the reachable buttons: with
    // three shown and one covered, either of the other two may be returned.
    std::ranges::shuffle(shown, dice_);
    for (const auto& [button, centre] : shown)
        if (input::hitTest(centre).handler == button)
            return centre;
    return std::nullopt;
}

void Player::tapAt(Vec2 position)
{
    // Looked up before the press, while the screen is still as the player sees it. It serves the
    // log alone; a tap on nothing is sent all the same.
    const PointerHandler* target = input::hitTest(position).handler;
    log::info(fmt::format("The player taps {} in {}", target ? target->object().name : "nothing",
                          describeScreen()));
    input::press({kFinger, position});
    input::release({kFinger, position});
}

void Player::tapOnwards()
{
    if (const auto button = findButton(kWaysOn))
        tapAt(*button);
    // Time passes even without a button to tap, so that the screen can change before the next
    // look.
    game_.step(kThinkingSeconds);
}

std::string describeScreen()
{
    return fmt::format("[{}]", fmt::join(PanelManager::panelNames, ", "));
}

} // namespace tumblor::test

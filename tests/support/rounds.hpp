#pragma once

#include "engine/ui/input.hpp"
#include "foundation/global.hpp"
#include "game/shell/games_controller.hpp"
#include "game/shell/head_contrl.hpp"
#include "state/game_config.hpp"
#include "state/game_data.hpp"
#include "state/redeem_award.hpp"
#include "support/journey.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::test {

/// The running game with rewards hidden, for tests that open a result panel themselves.
class Rounds : public Journey {
protected:
    void SetUp() override
    {
        start(R"({"sdk": {"rewardSwitch": false}})");
        // No choice of game is to open over the panel when a test turns rewards on.
        GamesController::Instance->close();
    }

    static HeadContrl& head() { return *Global::HeadCtr; }
    static double diamonds() { return RedeemAward::getCurrentDiamond(); }
    static int coins() { return RedeemAward::getCurrentCoin(); }
    static int adWeight() { return GameData::getInfoToInt("interShowValue"); }

    static void configure(const char* json) { GameConfig::onlineConfig.update(parseJson(json)); }

    /// A payout table that pays exactly this, whatever the balance.
    static Value paying(double amount)
    {
        return Value::array({{{"balance", 1e9}, {"pay", {amount, amount}}}});
    }
    static void drawDiamonds(double amount)
    {
        RedeemAward::GemPayNew = RedeemAward::GemPay2 = paying(amount);
    }

    SdkStandIn& sdk() { return game().app().plugins().sdk; }

    void watchVideo()
    {
        game().until([&] { return !game().isVisible("PlaceholderAd"); }, "the end of the video");
        game().step(0.1);
    }

    void abandonVideo()
    {
        game().tap("PlaceholderAd/close");
        game().frame();
    }

    /// Long enough for a reward to be confirmed and to fly to its counter.
    void letRewardsLand() { game().step(4); }

    /// Taps, and then the same spot in every frame for as long as a panel takes to close.
    void hammer(std::string_view button)
    {
        const engine::Pointer finger{1, engine::Vec2(game().find(button).worldPosition())};
        game().tap(button);
        for (int frame = 0; frame < 10; ++frame) {
            engine::input::press(finger);
            engine::input::release(finger);
            game().frame();
        }
    }
};

} // namespace tumblor::test

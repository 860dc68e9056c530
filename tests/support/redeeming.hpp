#pragma once

#include "engine/scene/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "net/net_work_ctrl.hpp"
#include "server/local_server.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"
#include "support/journey.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::test {

/// A journey through the redeem screens.
class Redeeming : public Journey {
protected:
    static constexpr const char* kEnglish = R"({"device": {"langCode": "en", "local": "en_US"}})";

    /// The local server's cheapest offers, by their place in the list.
    static constexpr const char* kFor500Diamonds = "CashListPanel/SmallCard[0]";
    static constexpr const char* kFor100000Coins = "CashListPanel/SmallCard[1]";
    static constexpr const char* kForLevel15 = "CashListPanel/SmallCard[2]";

    /// Starts as a player who has chosen game 103 and is through the guides.
    void startWith(double diamonds, int coins = 0, std::string_view playerId = "Ada",
                   std::string_view config = kEnglish)
    {
        launch(config);
        GameData::setInfoToInt("gameType", 103);
        GameData::setInfoToText("userName", playerId);
        GameData::setInfoToBool("isGuide", false);
        game().until("ApplyPanel");
        RedeemAward::updateDiamondNum(diamonds, RedeemAward::kAdd);
        RedeemAward::updateCoidNumber(coins, RedeemAward::kAdd);
        settle();
    }

    /// Until every request is answered and every panel has come or gone.
    void settle()
    {
        awaitReplies();
        game().step(0.3);
    }

    void tapAndSettle(std::string_view path)
    {
        game().tap(path);
        settle();
    }

    /// Hands the screens a list of offers and orders, as if the server had sent it for game 103. It waits for
    /// the server's replies first: a list that the server sent would otherwise land after this one.
    void receiveList(const Value& orders, const Value& cards = Value::array())
    {
        awaitReplies();
        const Value entry{{"orders", orders}, {"cards", cards}};
        notify(EventID::S2C_202202_duihuan_list, Value{{"data", {{"props", {nullptr, nullptr, entry}}}}});
        game().frame();
    }

    void cutLink()
    {
        server().stop();
        game().until([] { return !NetWorkCtrl::Instance().isNetValid(); }, "the link to drop");
    }

    /// How many visible labels say exactly that.
    static std::ptrdiff_t timesShown(std::string_view text)
    {
        return std::ranges::count_if(engine::scene::root().getAll<engine::Text>(), [text](const auto* label) {
            return label->object().isVisible() && label->text() == text;
        });
    }

    float fill(std::string_view path) { return game().find(path).require<engine::Image>().fill; }
    LocalServer& server() { return *game().app().localServer(); }
    std::vector<server::Order> orders() { return server().orders(OtherData::getUid()); }
};

} // namespace tumblor::test

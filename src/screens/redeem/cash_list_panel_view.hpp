#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/events/listener.hpp"
#include "foundation/value.hpp"
#include "game/shell/animation_view_base.hpp"
#include "screens/outside_game.hpp"

#include <nlohmann/json.hpp>

#include <vector>

namespace tumblor {

/// The player's orders and the offers of the chosen game, under a header with the balances and the Player ID.
class CashListPanelView : public AnimationViewBase, public Listener {
public:
    /// Empty until the panel has first been opened.
    static inline engine::Ref<CashListPanelView> instance;

    /// The modes of `StartData`.
    static constexpr int kWithCards = 0;
    static constexpr int kHeaderOnly = 1;

    /// Fills the header and asks the server for the cards.
    void setData();
    void S2C_202202_duihuan_list(const Value& reply);
    void StartData(int mode);
    /// Builds the chosen game's cards anew from the last reply.
    void SelectGamePropsList();

    void backBtnClick();
    void CallOpenRule();
    void CallOpenModify();
    void CallOpenGameSelect();

    static void LoadItem(int count);

    Handlers handlers() const override;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void showGamePictures() const;
    void addOrderCard(const Value& order) const;
    void tapOffer(const Value& offer);
    static engine::Routine TimeDown(double seconds, engine::Ref<engine::Text> text);

    std::vector<Value> propsList;
    std::vector<Value> ordersList;
    std::vector<Value> cardsList;
    int gameIds = kDefaultGame;

    engine::Ref<engine::Object> guide;
    engine::Ref<engine::Object> content_;
    engine::Ref<engine::Text> diamonds_;
    engine::Ref<engine::Text> coins_;
    engine::Ref<engine::Text> playerId_;
    engine::Ref<engine::Image> gameIcon_;
    bool listening_ = false;
};

} // namespace tumblor

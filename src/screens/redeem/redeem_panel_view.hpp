#pragma once

#include "engine/scene/template.hpp"
#include "engine/ui/text.hpp"
#include "foundation/events/listener.hpp"
#include "foundation/value.hpp"
#include "game/shell/animation_view_base.hpp"

#include <nlohmann/json.hpp>

namespace tumblor {

/// Has the player confirm an offer and the Player ID that it goes to, orders it, and pays once the server has
/// created the order. Each tap orders, and each reply counts even when the panel has been closed.
class RedeemPanelView : public AnimationViewBase, public Listener {
public:
    static inline engine::Ref<RedeemPanelView> instance;

    void setData(const Value& offer);
    /// Shows another Player ID, for this order only.
    void refreshName(const std::string& name);

    void redeemGame();
    void setBtnClick();
    void showTremsView();

    void S2C_202202_duihuan(const Value& reply);
    void updateInfo(const Value& order);
    /// Stops listening for the reply.
    void Closes();

    Handlers handlers() const override;

    /// The pages that the change-ID and terms controls lead to. The head-up display opens them, so these
    /// references from the template are not used.
    engine::Template inputIDPanel;
    engine::Template termsPanel;

protected:
    void onCreate() override;

private:
    void sendOrder();
    /// Stops listening unless an order is still to be answered.
    void closesOnceAnswered();

    Value data = Value::object();
    std::int64_t id = 0;
    int type = 0;
    std::string currency;

    engine::Ref<engine::Text> m_TxtID;
    int ordersOut_ = 0; ///< sent, and not answered yet
};

} // namespace tumblor

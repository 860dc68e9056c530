#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "foundation/events/listener.hpp"
#include "foundation/value.hpp"

#include <nlohmann/json.hpp>

#include <vector>

namespace tumblor {

/// Lies over the offers list on the first visit: it points at the offers, and after a tap on one at the way
/// back. While there is no offer to tap, it points at the way back, and at the offers again once they come.
class RedeemGuideView : public engine::Component, public Listener {
public:
    /// Asks for the offers, and follows every list that arrives from then on.
    void setData();
    void S2C_202202_duihuan_list(const Value& reply);
    void backBtnClick();

    Handlers handlers() const override;

protected:
    void onCreate() override;
    void onStart() override { setData(); }
    void onFrame() override;

private:
    void showCards();
    bool hasCards() const;
    void pointAtBack(bool back) const;

    engine::Ref<engine::Object> content_;
    engine::Template cardItem;
    std::vector<Value> propsList;
    std::vector<Value> cardsList;
    bool offerTapped_ = false;
};

} // namespace tumblor

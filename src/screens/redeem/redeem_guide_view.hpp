#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "foundation/events/listener.hpp"
#include "foundation/value.hpp"

#include <nlohmann/json.hpp>

#include <vector>

namespace tumblor {

/// Lies over the offers list on the first visit: it points at the offers, and after a tap on one at the way
/// back. When there is no offer to tap, it goes on to the way back by itself.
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

private:
    void showCards();
    void pointAtBack(bool back) const;
    void skipMissingOffers() const;

    engine::Template cardItem;
    std::vector<Value> propsList;
    std::vector<Value> cardsList;
};

} // namespace tumblor

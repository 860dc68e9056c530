#pragma once

#include "engine/ui/text.hpp"
#include "foundation/value.hpp"
#include "game/shell/animation_view_base.hpp"

namespace tumblor {

/// Shows an order that has just been created, and counts down the time to its reward.
class RedeemSuccessPanel : public AnimationViewBase {
public:
    void setData(const Value& order);

protected:
    void onCreate() override;

private:
    void showWaiting(int seconds);
    static engine::Routine TimeDown(double seconds, engine::Ref<engine::Text> text);

    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> timeText;
    std::string noTime_;
    engine::RoutineHandle countdown_;
};

} // namespace tumblor

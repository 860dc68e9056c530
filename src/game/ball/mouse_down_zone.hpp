#pragma once

#include "engine/ui/input.hpp"

namespace tumblor {

class PlayerController;

/// The play area. It hands one finger at a time on to the ball.
class MouseDownZone : public engine::PointerHandler {
public:
    void onPointerDown(const engine::Pointer& pointer) override;
    void onPointerUp(const engine::Pointer& pointer) override;

protected:
    void onCreate() override;

private:
    engine::Ref<PlayerController> playerController;
    int currentID = 0;
    bool isLockInput = false;
};

} // namespace tumblor

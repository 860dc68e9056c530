#pragma once

#include "engine/scene/component.hpp"

namespace tumblor {

/// The busy overlay: a message and, when the wait is known, the seconds that are left.
class LoadingPanel : public engine::Component {
public:
    void setMsg(const std::string& msg, float time);

protected:
    void onFrame() override;

private:
    void showSeconds() const;

    float se = 0; ///< seconds left
    float dt = 0; ///< time gathered towards the next second
};

} // namespace tumblor

#pragma once

#include "engine/scene/component.hpp"

namespace tumblor {

/// The base of the pop-up panels.
class AnimationViewBase : public engine::Component {
public:
    /// Pops the panel out, then detaches and hides it. From this call on it takes no more taps.
    virtual void CloseView();
};

} // namespace tumblor

#pragma once

#include "game/shell/animation_view_base.hpp"

namespace tumblor {

/// A legal page: the terms of use or the privacy policy.
class PrivacyPanelView : public AnimationViewBase {
protected:
    void onCreate() override;
    void onStart() override;
};

} // namespace tumblor

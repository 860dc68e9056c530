#pragma once

#include "game/shell/animation_view_base.hpp"

namespace tumblor {

/// The page that shows where to send feedback.
class ContactUs : public AnimationViewBase {
public:
    void copyUrl();

protected:
    void onCreate() override;
    void onEnable() override;
};

/// The request for feedback, which ends with the contact link.
std::string contactDescription();

/// Copies the link and says so; `button` names the button to the analytics.
void copyContactLink(std::string_view button);

} // namespace tumblor

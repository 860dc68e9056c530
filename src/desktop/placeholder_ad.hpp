#pragma once

#include "engine/scene/component.hpp"

namespace tumblor {

/// The card that stands in for an ad, above everything else. A video counts down and then closes by itself.
class PlaceholderAd : public engine::Component {
public:
    enum class Kind { Video, Interstitial };
    using OnClose = std::function<void(bool watched)>;

    /// False, with nothing done, while another ad is on screen.
    static bool open(Kind kind, OnClose onClose);

    PlaceholderAd(Kind kind, OnClose onClose) : kind_(kind), onClose_(std::move(onClose)) {}

protected:
    void onEnable() override;

private:
    engine::Routine countDown();
    void close(bool watched);

    Kind kind_;
    OnClose onClose_;
};

} // namespace tumblor

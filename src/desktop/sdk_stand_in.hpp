#pragma once

#include "desktop/stand_in.hpp"
#include "foundation/value.hpp"

namespace tumblor {

/// Plays the SDK plugin: it has placeholder ads, sends the remote switch and the invite code, and logs
/// events.
class SdkStandIn : public StandIn {
public:
    /// Takes the configuration's "sdk" section.
    explicit SdkStandIn(const Value& settings);

    bool videoReady;
    bool interstitialReady;

    /// Flips the remote switch; a game that has started the SDK hears of it in the next frame.
    void setRewardSwitch(bool open);

    /// Sends the game any message, as the plugin would.
    static void send(std::string_view method, std::string_view text);

    Answer answer(const Call& call) override;

private:
    void start();
    void sendRewardSwitch() const;

    bool rewardSwitch_;
    std::string inviteCode_;
    bool started_ = false;
};

} // namespace tumblor

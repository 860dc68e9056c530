/*
 * Plays the SDK plugin in both directions. The game's calls arrive in answer(), which either
 * returns a value at once or sets something going; whatever the plugin would report later goes
 * back through send() as a named message with one text. Placeholder ads report their start and end
 * this way, and init brings the first messages about the switch and the invite code.
 */
#include "desktop/sdk_stand_in.hpp"

#include "desktop/placeholder_ad.hpp"
#include "engine/scene/scene.hpp"
#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "platform/sdk/callback_base.hpp"

namespace tumblor {

using namespace engine;

namespace {

void playVideo(const std::string& entry)
{
    // The callback outlives this call, so it keeps its own copy of entry. The reward is sent
    // before the closing message, and only for a video that ran to its end.
    const bool opened = PlaceholderAd::open(PlaceholderAd::Kind::Video, [entry](bool watched) {
        if (watched)
            SdkStandIn::send("onReward", entry);
        SdkStandIn::send("onRewardedVideoAdClosed", entry);
    });
    // While another ad is showing nothing opens, and the game gets neither a start nor a closing
    // message.
    if (opened)
        SdkStandIn::send("onRewardedVideoAdPlayStart", entry);
}

void playInterstitial(const std::string& entry)
{
    const auto onClose = [entry](bool) { SdkStandIn::send("onInterstitialAdClose", entry); };
    if (PlaceholderAd::open(PlaceholderAd::Kind::Interstitial, onClose))
        SdkStandIn::send("onInterstitialAdShow", entry);
}

} // namespace

SdkStandIn::SdkStandIn(const Value& settings)
    : videoReady(toBool(field(settings, "videoReady"))),
      interstitialReady(toBool(field(settings, "interstitialReady"))),
      rewardSwitch_(toBool(field(settings, "rewardSwitch"))),
      inviteCode_(toText(field(settings, "inviteCode")))
{
}

void SdkStandIn::setRewardSwitch(bool open)
{
    // Before init the new value is only kept; start() sends it later.
    rewardSwitch_ = open;
    if (started_)
        sendRewardSwitch();
}

void SdkStandIn::send(std::string_view method, std::string_view text)
{
    scene::sendMessage(AppsFlyerApiAndroid2Game::CLASS_NAME, std::string(method), std::string(text));
}

StandIn::Answer SdkStandIn::answer(const Call& call)
{
    const std::string_view method = call.method;
    // Readiness is read afresh at each call, so a change to the public flags shows in the next
    // answer.
    if (method == "hasRewardedVideoAd")
        return videoReady;
    if (method == "hasInterstitialAd")
        return interstitialReady;
    if (method == "isNetworkAvailable")
        return true;
    if (method == "serverTimeMillis")
        return static_cast<float>(clock::unixMillis());
    // There is no remote configuration, so each key has the default that the caller names.
    if (method == "getBooleanValue" || method == "getNumberValue" || method == "getStringValue")
        return call.arguments.back();

    // These calls act and leave the result neutral. Showing an ad that is not ready, or calling a
    // method not named here, matches no branch and does nothing.
    if (method == "init")
        start();
    else if (method == "showRewardedVideoAd" && videoReady)
        playVideo(call.text(0));
    else if (method == "showInterstitialAd" && interstitialReady)
        playInterstitial(call.text(0));
    else if (method.starts_with("logEvent") || method.starts_with("onEvent"))
        log::info("[SDK stand-in] " + call.describe());
    return std::nullopt;
}

void SdkStandIn::start()
{
    // From here on setRewardSwitch() passes changes on at once. The game hears of the successful
    // start before it gets the switch and the invite code.
    started_ = true;
    send("onPluginInitSuccess", "");
    sendRewardSwitch();
    send("onInviteCode", inviteCode_);
}

void SdkStandIn::sendRewardSwitch() const
{
    // Messages carry only text, so the switch travels as a word.
    send("onStuffTurnChanged", rewardSwitch_ ? "true" : "false");
}

} // namespace tumblor

#pragma once

#include "foundation/value.hpp"

#include <functional>
#include <string_view>

/// What the game asks of the platform: ads, analytics and the device's services.
namespace tumblor::Andrio {

/// Runs at most once, possibly seconds later; an empty one is skipped.
using Callback = std::function<void()>;

// Ads (andrio_ads.cpp)

/// The callbacks of the requests under way. A new request replaces those of its kind.
inline Callback VedioSuc;
inline Callback VedioFail;
inline Callback InterSuc;

/// `succCb` runs when the video has been watched, `failCb` when there was none or it was closed too soon.
void openRewardVedioAd(std::string_view From, Callback succCb, Callback failCb = {});
/// False where a video request is never answered at all, neither way: without the SDK.
bool answersVideoRequests();

/// Adds a pacing point's weight: "basic", "win", "box", "boxenter", "giveup1" or "giveup2".
void AddInterValue(std::string_view scenes);

/// True, after a toast, when the player is offline with no interstitial ready; the caller then stays put.
bool bWaitInter();

/// Shows an interstitial if the scene allows one and pacing says so. `cb` runs at once when none is shown,
/// otherwise when it comes on screen.
void tryOpenCommonInterAd(std::string_view Scenes, std::string_view Entry, Callback cb = {});

/// Whether a player of this level has gone long enough without a video to get an interstitial at launch.
bool NeedOpenLoginInterAd();
void tryOpenLoginInterAd(Callback cb = {});

bool openInterstitialAd(std::string_view Entry, Callback cb = {});
bool isInterShow();
int maxInters();
void callback(const Callback& cb);
void openBanner();
void closeBanner();

// Analytics (andrio_events.cpp)

void VideoFillEvent(std::string_view attemptsfill);
void InsertAdEvent(std::string_view insertlocation, std::string_view insertaction);
void VideoAdEvent(std::string_view videolocation, std::string_view videoaction);
void GameFunnelEvent(std::string_view funnel);
void GameShowBonusEvent(std::string_view show, std::string_view area);
void GameRedeemtypeEvent(std::string_view redeemtype, std::string_view orderid, std::string_view area);
void GameLVEvent(int level, bool frist);

/// Sends an event through the SDK, with the game's prefix before its name.
void AppsFlyerEvent(std::string_view eventName, const Value& properties);

/// Sends an event through the utility plugin.
void UmengOnEvemt(std::string_view eventName, std::string_view value);

// The device (andrio_device.cpp)

/// A map, or the missing value in a plain build.
Value getSysInfo();
Value getVerInfo();

void copy(std::string_view text);
void paste();
void sendEmail(std::string_view to, std::string_view title, std::string_view content);
void ratingApp();
void exit();
void launchAppDetail(std::string_view apk);
void openShare(std::string_view shareInfo, std::string_view shareUrl);

/// Vibrates, unless the player record has shaking switched off.
void setVibrator(float time, int interval);

void onKeyUpBack();
void onStart();
void onStop();

} // namespace tumblor::Andrio

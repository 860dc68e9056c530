#pragma once

#include <string_view>

/// The steps of an ad from its request to its close: the busy overlay, the sound, the reports to the server
/// and the caller's callback.
namespace tumblor::AdCtr {

/// Whether the last request was for a rewarded video. An interstitial's events then count as the video's.
inline bool bReward = false;

void openVedioAd();
void VideoShow();
void VideoSuc();
void VideoClose();
void VideoClick();
void VideoFail();

/// False when no interstitial was ready.
bool openInterAd(std::string_view Entry);
void IntersShow();
void IntersSuc();
void IntersFail();
void IntersClick();
void IntersClose();

void openBannerAd();
void resumeBGMWhenFinish();

} // namespace tumblor::AdCtr

/*
 * Carries an ad request from the ask to its end. The two open functions record the kind of request
 * in `bReward`, and the event functions then undo the overlay and the mute and run the callback
 * that `Andrio` holds. A video's callback waits until the video has succeeded, failed or been
 * closed, while an interstitial's runs as soon as it comes on screen. When `bReward` is set,
 * interstitial events are passed on to the video functions, so the video callbacks still get their
 * answer.
 */
#include "platform/ad_ctr.hpp"

#include "engine/system/audio.hpp"
#include "foundation/basic.hpp"
#include "foundation/delayed_process.hpp"
#include "foundation/global.hpp"
#include "foundation/language/word.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "net/socket_send.hpp"
#include "platform/ad_data.hpp"
#include "platform/andrio.hpp"
#include "platform/sorvel_apps_flyer.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"
#include "state/other_data.hpp"

#include <utility>

namespace tumblor::AdCtr {
namespace {

constexpr int kRetryMillis = 5000;
constexpr float kNoCountdown = 0;

void showBusy()
{
    Global::showLoading(toJson(field(Word::Common, "ADLoading")), kNoCountdown);
}

void backToGame()
{
    Global::closeLoading();
    resumeBGMWhenFinish();
}

/// The slot is emptied first: the callback may throw, or make the next request.
void runOnce(Andrio::Callback& pending)
{
    Andrio::callback(std::exchange(pending, {}));
}

/// Ends the video request with one of its two callbacks.
void settleVideo(Andrio::Callback& outcome)
{
    // `outcome` refers to one of the two slots cleared below, so its callback has to be moved out
    // first. With both slots empty, a close that follows a success finds nothing to run, and the
    // failure callback cannot fire after the reward.
    const Andrio::Callback chosen = std::move(outcome);
    Andrio::VedioSuc = {};
    Andrio::VedioFail = {};
    Andrio::callback(chosen);
}

// A miss is not reported here, because the first one leads to a retry. `retryVideo` reports "fail"
// after the second.
bool showVideoIfReady()
{
    if (!SorvelAppsFlyer::INSTANCE.HasRewardedVideoAd())
        return false;
    Andrio::VideoFillEvent("succ");
    SorvelAppsFlyer::INSTANCE.showRewardedVideoAd();
    UtilsLog::log("开始播放激励视频");
    // `Andrio::NeedOpenLoginInterAd` measures its interval from this time.
    OtherData::UpdateLastShowReward();
    return true;
}

void retryVideo()
{
    if (showVideoIfReady())
        return;
    Andrio::VideoFillEvent("fail");
    UtilsLog::log("激励视频还是未缓存好,返回失败");
    VideoFail();
}

} // namespace

void openVedioAd()
{
    bReward = true;
    // In this mode `Andrio::openRewardVedioAd` plays the events itself after this returns.
    if (Basic::tmpDebug)
        return;
    showBusy();
    // Without the SDK there is no video to wait for: the overlay goes by itself and the screen's own buttons
    // lead on.
    if (!Andrio::answersVideoRequests())
        return;
    Andrio::VideoFillEvent("ask");
    if (showVideoIfReady())
        return;
    UtilsLog::log("激励视频未缓存好,延迟5秒再看缓存好没有");
    showBusy();
    // There is a single retry: after 5000 ms the video either starts or ends in `VideoFail`, which
    // closes the overlay.
    Utils::delayRun(kRetryMillis, "", retryVideo);
}

void VideoShow()
{
    // Any ad on screen restarts the pacing total that `Andrio::isInterShow` compares with its
    // limit.
    GameData::setInfoToInt("interShowValue", 0);
    Global::closeLoading();
    engine::audio::setMasterVolume(0);
    SocketSend::C2S_ad202202_event_cuttime(1, 0);
    LocalData::saveDataToServer();
}

void VideoSuc()
{
    UtilsLog::log("VideoSuc");
    backToGame();
    GameData::addToInfo("todayVideoPlayedCount", 1);
    // Widened to 64 bits before adding, so the sum itself cannot overflow an `int`.
    AdData::video_cnt = saturated(std::int64_t{AdData::video_cnt} + 1);
    settleVideo(Andrio::VedioSuc);
}

void VideoClose()
{
    UtilsLog::log("视频广告播放关闭");
    backToGame();
    settleVideo(Andrio::VedioFail);
}

void VideoClick()
{
    UtilsLog::log("视频广告播放点击");
}

void VideoFail()
{
    UtilsLog::log("视频广告播放失败");
    backToGame();
    Global::Toast(toJson(field(Word::Common, "ADErr")));
    settleVideo(Andrio::VedioFail);
}

bool openInterAd(std::string_view Entry)
{
    UtilsLog::log("openInterAd");
    bReward = false;
    if (Basic::tmpDebug || !Basic::isPimo)
        return true;

    Andrio::InsertAdEvent(Entry, "fill");
    const bool ready = SorvelAppsFlyer::INSTANCE.HasInterstitialAd();
    Andrio::InsertAdEvent(Entry, ready ? "succ" : "fail");
    if (ready) {
        SorvelAppsFlyer::INSTANCE.ShowInterstitialAd();
        UtilsLog::log("开始播放插页广告");
    } else {
        UtilsLog::log("插页广告还是未缓存好,返回失败");
        // Also runs `InterSuc`, so the caller moves on whether or not an ad was ready.
        IntersFail();
    }
    return ready;
}

void IntersShow()
{
    GameData::setInfoToInt("interShowValue", 0);
    if (bReward) {
        VideoShow();
        return;
    }
    backToGame();
    SocketSend::C2S_ad202103_event("interstitial", "pp,ama", 1);
    IntersSuc();
}

void IntersSuc()
{
    UtilsLog::log("VideoSuc");
    if (bReward) {
        // The success must come first: it empties both slots, so the close after it only repeats
        // the overlay and sound steps.
        VideoSuc();
        VideoClose();
    } else {
        runOnce(Andrio::InterSuc);
    }
}

void IntersFail()
{
    if (bReward) {
        VideoFail();
    } else {
        Global::closeLoading();
        runOnce(Andrio::InterSuc);
    }
}

void IntersClick()
{
    if (bReward)
        VideoClick();
}

void IntersClose() {}

void openBannerAd() {}

void resumeBGMWhenFinish()
{
    engine::audio::setMasterVolume(1);
}

} // namespace tumblor::AdCtr

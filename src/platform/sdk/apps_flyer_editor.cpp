/*
 * Plays the plugin's part without one: showing an ad calls the matching listener directly, in a
 * fixed order, before the request returns. init reports success at once, then uses two timers on
 * the receiver object to tell the client listener false and later true. A slot with no listener is
 * skipped.
 */
#include "platform/sdk/apps_flyer_editor.hpp"

#include "engine/scene/scene.hpp"

namespace tumblor {

using namespace engine;

namespace {

// Both delays count from init, so with 1.5 and 8 the second call comes about 6.5 seconds after the
// first.
constexpr float kSwitchClosesAfter = 1.5F;
constexpr float kSwitchOpensAfter = 8;
constexpr std::string_view kBannerEntry = "editor";

constexpr std::pair<std::string_view, std::string_view> kIconAdTypes[] = {
    {"vexlab_url_1", "url"},
    {"vexlab_store_1", "store"},
    {"vexlab_h5_1", "h5"},
};

// The action is taken by value because the coroutine outlives its caller: a reference could dangle
// once co_await suspends.
Routine timer(float time, std::function<void()> action) // NOLINT(performance-unnecessary-value-param)
{
    co_await seconds(time);
    action();
}

} // namespace

AppsFlyerCallbackEditor& AppsFlyerCallbackEditor::getCallbackComponent()
{
    return scene::create(AppsFlyerApiAndroid2Game::CLASS_NAME).add<AppsFlyerCallbackEditor>();
}

void AppsFlyerEditor::StartTimer(float time, std::function<void()> action)
{
    // The next statement dereferences instance, so making the component has to set it.
    if (!AppsFlyerCallbackBase::instance)
        AppsFlyerCallbackEditor::getCallbackComponent();
    AppsFlyerCallbackBase::instance->run(timer(time, std::move(action)));
}

void AppsFlyerEditor::init(const InitSuccessCallback& success, const InitFailedCallback& /*failed*/)
{
    // Runs before init returns and before the timers are started; the failure callback is never
    // used.
    if (success)
        success({});
    StartTimer(kSwitchClosesAfter, [] {
        // Read when the timer fires, so a listener set shortly after init is still called. The
        // local copy keeps both calls on one listener even if the first call replaces the slot.
        if (const auto listener = Manager::AppsFlyerClientListener) {
            listener->onStuffTurnChanged(false);
            listener->onInviteCode("test_inviteCode");
        }
    });
    StartTimer(kSwitchOpensAfter, [] {
        if (const auto listener = Manager::AppsFlyerClientListener)
            listener->onStuffTurnChanged(true);
    });
    logVersion();
}

void AppsFlyerEditor::showBannerAd(BannerADPosition /*position*/)
{
    say("ShowBannerAd");
    if (const auto listener = Manager::AppsFlyerBannerAdListener) {
        listener->onBannerShow(kBannerEntry);
        listener->onBannerClicked(kBannerEntry);
    }
}

void AppsFlyerEditor::dismissBannerAd()
{
    say("ShowBannerAd");
    if (const auto listener = Manager::AppsFlyerBannerAdListener)
        listener->onBannerClose(kBannerEntry);
}

void AppsFlyerEditor::showInterstitialAd(TextView gameEntry)
{
    say("ShowInterstitialAd");
    if (const auto listener = Manager::AppsFlyerInterstitialAdListener) {
        listener->onInterstitialAdShow(gameEntry);
        listener->onInterstitialAdClicked(gameEntry);
        listener->onInterstitialAdClose(gameEntry);
    }
}

void AppsFlyerEditor::showRewardedVideoAd(TextView gameEntry)
{
    say("ShowRewardVideoAd");
    if (const auto listener = Manager::AppsFlyerRewardedVideoAdListener) {
        listener->onRewardedVideoAdPlayStart(gameEntry);
        listener->onRewardedVideoAdPlayClicked(gameEntry);
        // The reward comes before the close, so a listener that settles up in
        // onRewardedVideoAdClosed already knows of it.
        listener->onReward(gameEntry);
        listener->onRewardedVideoAdClosed(gameEntry);
    }
}

void AppsFlyerEditor::plovintShowIconAd(TextView placementId, int /*width*/, int /*height*/, int /*left*/,
                                        int /*top*/)
{
    say("plovintShowIconAd");
    AppsFlyerPlovintAd ad{.id = SdkText(placementId)};
    // A placement that is not in the table leaves type at its default; "vexlab_h5_1" gets "h5".
    for (const auto& [placement, type] : kIconAdTypes)
        if (placement == placementId)
            ad.type = type;

    const auto listener = Manager::AppsFlyerPlovintIconAdListener;
    if (!listener)
        return;
    quietly([&] {
        // One ad object serves all the calls, with only its action rewritten each turn.
        for (const auto& [action, method] : kIconAdActions) {
            ad.action = action;
            (*listener.*method)(ad);
        }
    });
}

} // namespace tumblor

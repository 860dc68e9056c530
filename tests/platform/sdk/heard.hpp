/*
 * Provides one listener that implements all the SDK's listener interfaces and turns what it is
 * told into lines of text. A test obtains it from listenTo, sends messages, and compares the lines
 * from take() with its expectations. As the families share one list, the lines also show the order
 * of calls across families. Setting throws makes the listener fail after each note, to test how
 * the SDK copes with that.
 */
#pragma once

#include "platform/sdk/apps_flyer_base.hpp"

#include <fmt/core.h>

#include <utility>

namespace tumblor::test {

/// A listener of every family, which notes what it hears as "method argument".
struct Heard : AppsFlyerClientListener,
               AppsFlyerBannerAdListener,
               AppsFlyerInterstitialAdListener,
               AppsFlyerRewardedVideoAdListener,
               AppsFlyerPMaxListener,
               AppsFlyerRevenueListener,
               AppsFlyerLtvListener,
               AppsFlyerPlovintIconAdListener,
               GSpaceOrderListener,
               AppsFlyerOfferWallAdListener,
               AppsFlyerNetOptListener {
    // Setting a listener can replay cached messages at once, so the result may already hold lines.
    // They come in the order of the calls below: client messages first, then onLtv, then
    // netOptStatus. Tests compare against that order, so do not rearrange the setters.
    static Shared<Heard> listenTo(AppsFlyerBase& sdk)
    {
        auto heard = std::make_shared<Heard>();
        sdk.setClientListener(heard);
        sdk.setBannerAdListener(heard);
        sdk.setInterstitialAdListener(heard);
        sdk.setRewardedVideoAdListener(heard);
        sdk.setPMaxListener(heard);
        sdk.setAppsFlyerRevenueListener(heard);
        sdk.setAppsFlyerLtvListener(heard);
        sdk.setPlovintIconAdListener(heard);
        sdk.setGSpaceOrderListener(heard);
        sdk.setOfferWallAdListener(heard);
        sdk.setNetOptListener(heard);
        return heard;
    }

    // Hands over the lines and leaves the list empty, so that each call returns just what came
    // since the one before. Read lines directly to look without clearing.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    // May be set at any time and applies to every method from the next call on.
    bool throws = false;

    // clang-format off
#define HEARS(method, Parameter, shown) \
    void method(Parameter it) override { note(fmt::format(#method " {}", shown)); }

    // Each entry shows a single field, enough to prove that the text was parsed and reached the
    // right method. Lists are read through value() and at(0), which throw when the list, its first
    // entry or the field is absent. Such a call leaves no line, because the text is built before
    // note() runs. The method's name is the label, so netOptStatus appears without "on".
    HEARS(onStuffTurnChanged, bool, it)
    HEARS(onInviteCode, std::string_view, it)
    HEARS(onBillingIapItemDetails, const SdkList<BillingItemDetails>&, it.value().at(0).value().price.value())
    HEARS(onBillingIapUnconsumedItemUpdated, const SdkList<BillingIapUnconsumedItem>&, it.value().at(0).value().count)
    HEARS(onBillingSubscribeItemDetails, const SdkList<BillingItemDetails>&, it.value().at(0).value().price.value())
    HEARS(onBillingSubscribeUpdated, const SdkList<BillingSubscriptionItem>&, it.value().at(0).value().expireTime)
    HEARS(onBannerShow, std::string_view, it)
    HEARS(onBannerClicked, std::string_view, it)
    HEARS(onBannerClose, std::string_view, it)
    HEARS(onInterstitialAdShow, std::string_view, it)
    HEARS(onInterstitialAdClicked, std::string_view, it)
    HEARS(onInterstitialAdClose, std::string_view, it)
    HEARS(onRewardedVideoAdPlayStart, std::string_view, it)
    HEARS(onRewardedVideoAdClosed, std::string_view, it)
    HEARS(onRewardedVideoAdPlayClicked, std::string_view, it)
    HEARS(onReward, std::string_view, it)
    HEARS(onCreateStatus, const PMaxCreateStatus&, it.status)
    HEARS(onPMaxPush, const PMaxHistoryItem&, it.conf_id)
    HEARS(onPMaxHistory, const SdkList<PMaxHistoryItem>&, it.value().size())
    HEARS(onAdRevenue, const AppsFlyerAd&, it.revenue)
    HEARS(onLtv, std::string_view, it)
    HEARS(onIconAdImpression, const AppsFlyerPlovintAd&, it.type.value_or("-"))
    HEARS(onIconAdClick, const AppsFlyerPlovintAd&, it.type.value_or("-"))
    HEARS(onIconAdRewarded, const AppsFlyerPlovintAd&, it.type.value_or("-"))
    HEARS(onIconAdRewardedClick, const AppsFlyerPlovintAd&, it.type.value_or("-"))
    HEARS(onGetGSpaceOrder, const SdkList<GSpaceOrder>&, it.value().at(0).value().orderId.value())
    HEARS(onRewardedOfferWallAd, const AppsFlyerOfferWallAd&, it.number)
    HEARS(onCurrencyBalance, const AppsFlyerOfferWallAd&, it.number)
    HEARS(netOptStatus, int, it)
#undef HEARS
    // clang-format on

private:
    void note(const std::string& line)
    {
        // Stored before the throw, so a test can still see which call it was that failed.
        lines.push_back(line);
        if (throws)
            throw std::runtime_error("listener failed");
    }
};

} // namespace tumblor::test

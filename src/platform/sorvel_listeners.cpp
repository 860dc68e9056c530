/*
 * Receives the SDK's callbacks and turns them into the game's own events and ad steps. The client
 * listener logs what it hears, copies purchase records into the game's types and posts them with
 * notify(). The interstitial and rewarded video listeners drive AdCtr first and log afterwards,
 * and the banner listener only logs.
 */
#include "platform/sorvel_listeners.hpp"

#include "foundation/events/notificationcenter.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"
#include "platform/ad_ctr.hpp"
#include "platform/sdk/record_json.hpp"

#include <fmt/core.h>

namespace tumblor {
namespace {

// Writes straight to UtilsLog, so unlike SorvelAppsFlyer::LogPrint() it does not depend on the
// facade's flag.
void logHeard(std::string_view listener, std::string_view method, std::string_view what)
{
    UtilsLog::log(fmt::format("[{}] {}: {}", listener, method, what));
}

// The braces fill the fields by position, and all four have the same type, so a swapped pair would
// compile and mislabel the data.
SorvelBillingItemDetails forGame(const BillingItemDetails& item)
{
    return {item.id, item.type, item.price, item.originalPrice};
}

// Count comes before orderId in the game's record, the reverse of the SDK's. The third-party order
// id, custom id and receipt are not carried over.
SorvelBillingIapUnconsumedItem forGame(const BillingIapUnconsumedItem& item)
{
    return {item.id, item.count, item.orderId};
}

SorvelBillingSubscriptionItem forGame(const BillingSubscriptionItem& item)
{
    return {item.id, item.expireTime};
}

// Takes the method's name as an argument because __func__ in here would give "postList". The log
// gets the SDK's list in full, including the fields that forGame() drops.
template <class Record>
void postList(std::string_view method, std::string_view event, const SdkList<Record>& list)
{
    logHeard("Listener", method, encodeRecord(list));
    // An absent list posts the event without a payload, while an empty list posts an empty vector,
    // so a receiver has to cope with both.
    if (!list) {
        notify(event);
        return;
    }
    using Copy = decltype(forGame(Record()));
    // The forGame() overload chosen for Record fixes the payload's type: BillingSubscriptionItem
    // gives std::vector<SorvelBillingSubscriptionItem>. A receiver has to expect exactly that
    // type.
    std::vector<Copy> copies;
    // An absent entry has nothing to copy, but it keeps its place.
    for (const std::optional<Record>& record : *list)
        copies.push_back(record ? forGame(*record) : Copy{});
    notify(event, std::move(copies));
}

} // namespace

void SorvelAppsFlyer::SorvelAppsFlyerClientListener::onStuffTurnChanged(bool isOpen)
{
    logHeard("Listener", __func__, boolText(isOpen));
    notify(EventID::QXJ_OPEN, isOpen);
}

void SorvelAppsFlyer::SorvelAppsFlyerClientListener::onInviteCode(std::string_view inviteCode)
{
    logHeard("Listener", __func__, inviteCode);
    notify(EventID::QXJ_INVITECODE, inviteCode);
}

void SorvelAppsFlyer::SorvelAppsFlyerClientListener::onBillingIapItemDetails(
    const SdkList<BillingItemDetails>& itemDetailsList)
{
    postList(__func__, EventID::IAP_ITEM_DETAILS, itemDetailsList);
}

void SorvelAppsFlyer::SorvelAppsFlyerClientListener::onBillingIapUnconsumedItemUpdated(
    const SdkList<BillingIapUnconsumedItem>& unconsumedIapItems)
{
    postList(__func__, EventID::IAP_UNCONSUMED_UPDATED, unconsumedIapItems);
}

// Shares its record type with onBillingIapItemDetails(), so the event name alone tells
// subscriptions from one-off products.
void SorvelAppsFlyer::SorvelAppsFlyerClientListener::onBillingSubscribeItemDetails(
    const SdkList<BillingItemDetails>& itemDetailsList)
{
    postList(__func__, EventID::IAP_SUBSCRIBE_ITEM_DETAILS, itemDetailsList);
}

void SorvelAppsFlyer::SorvelAppsFlyerClientListener::onBillingSubscribeUpdated(
    const SdkList<BillingSubscriptionItem>& subscriptionItems)
{
    postList(__func__, EventID::IAP_SUBSCRIBE_UPDATED, subscriptionItems);
}

void SorvelAppsFlyer::SorvelAppsFlyerBannerAdListener::onBannerShow(std::string_view gameEntry)
{
    logHeard("BannerAdListener", __func__, gameEntry);
}

void SorvelAppsFlyer::SorvelAppsFlyerBannerAdListener::onBannerClicked(std::string_view gameEntry)
{
    logHeard("BannerAdListener", __func__, gameEntry);
}

void SorvelAppsFlyer::SorvelAppsFlyerBannerAdListener::onBannerClose(std::string_view gameEntry)
{
    logHeard("BannerAdListener", __func__, gameEntry);
}

void SorvelAppsFlyer::SorvelAppsFlyerInterstitialAdListener::onInterstitialAdShow(std::string_view gameEntry)
{
    // The entry name is logged but not compared with GAME_ENTRY, so an interstitial from any entry
    // counts.
    AdCtr::IntersShow();
    logHeard("InterstitialAdListener", __func__, gameEntry);
}

void SorvelAppsFlyer::SorvelAppsFlyerInterstitialAdListener::onInterstitialAdClicked(
    std::string_view gameEntry)
{
    AdCtr::IntersClick();
    logHeard("InterstitialAdListener", __func__, gameEntry);
}

void SorvelAppsFlyer::SorvelAppsFlyerInterstitialAdListener::onInterstitialAdClose(std::string_view gameEntry)
{
    // An interstitial has no reward callback, so closing it counts as success, however early that
    // happens. The success step runs before the close step.
    AdCtr::IntersSuc();
    AdCtr::IntersClose();
    logHeard("InterstitialAdListener", __func__, gameEntry);
}

void SorvelAppsFlyer::SorvelAppsFlyerRewardedVideoAdListener::onRewardedVideoAdPlayStart(
    std::string_view gameEntry)
{
    AdCtr::VideoShow();
    logHeard("RewardedVideoAdListener", __func__, gameEntry);
}

// Closing does not count as success here, unlike for an interstitial. A video left without a
// reward gets VideoClose() but no VideoSuc().
void SorvelAppsFlyer::SorvelAppsFlyerRewardedVideoAdListener::onRewardedVideoAdClosed(
    std::string_view gameEntry)
{
    AdCtr::VideoClose();
    logHeard("RewardedVideoAdListener", __func__, gameEntry);
}

void SorvelAppsFlyer::SorvelAppsFlyerRewardedVideoAdListener::onRewardedVideoAdPlayClicked(
    std::string_view gameEntry)
{
    AdCtr::VideoClick();
    logHeard("RewardedVideoAdListener", __func__, gameEntry);
}

void SorvelAppsFlyer::SorvelAppsFlyerRewardedVideoAdListener::onReward(std::string_view gameEntry)
{
    // This is the one callback that marks a rewarded video as successful. Nothing here fixes
    // whether it comes before or after the close.
    AdCtr::VideoSuc();
    logHeard("RewardedVideoAdListener", __func__, gameEntry);
}

} // namespace tumblor

/*
 * Routes the plugin's messages: kMessages maps each name to a handler, which logs the message and
 * then calls a listener, stores the value, or both. The eight subjects described by a Cached
 * constant are stored in clientData together with a flag that tells whether a listener was
 * missing. The setters at the end use that flag to replay missed values. Messages that go through
 * forwardText or forwardRecord are not kept, so they are lost when their slot is empty.
 */
#include "platform/sdk/callback_manager.hpp"

#include "engine/system/log.hpp"
#include "foundation/numbers.hpp"
#include "foundation/strings.hpp"
#include "platform/sdk/apps_flyer_sdk.hpp"
#include "platform/sdk/record_json.hpp"

#include <fmt/core.h>

namespace tumblor {
namespace {

using Manager = AppsFlyerCallbackManager;
using Client = AppsFlyerClientListener;
using Banner = AppsFlyerBannerAdListener;
using Interstitial = AppsFlyerInterstitialAdListener;
using Video = AppsFlyerRewardedVideoAdListener;

// The message brings only a text, so each failed init is reported with this same code.
constexpr int kInitFailedCode = 100;

void logMessage(std::string_view name, std::string_view text = "")
{
    Manager::sdkLog(fmt::format("{} {}...{}", Manager::TAG, name, text));
}

/// A value that is kept for a listener that comes later.
template <class Listener, class Kept, class Parameter>
struct Cached {
    using Type = Kept;

    // Points at the manager's slot, not at a listener, so that publish finds whichever listener is
    // set at that moment.
    Shared<Listener>* slot;
    void (Listener::*method)(Parameter);
    Kept ClientData::*value;
    bool ClientData::*pending;

    /// Keeps the value and passes it on. A listener that throws leaves the pending flag as it was.
    void publish(Kept latest) const
    {
        // Stored before the listener is told, because tell reads the value from clientData.
        Manager::clientData.*value = std::move(latest);
        // The copy keeps the listener alive even if its own method empties or replaces the slot.
        const Shared<Listener> listener = *slot;
        if (listener)
            tell(*listener);
        Manager::clientData.*pending = !listener;
    }

    // Leaves the flag set, so another listener that is set before the next publish is told as
    // well.
    void replay(Listener& listener) const
    {
        if (Manager::clientData.*pending)
            tell(listener);
    }

    // Strings and lists are passed as a view of or a reference to the kept value, which the next
    // publish overwrites; a listener must copy what it wants to keep.
    void tell(Listener& listener) const { (listener.*method)(Manager::clientData.*value); }
};

// Lets the constants below omit their template arguments, as the three types follow from the
// pointers.
template <class Listener, class Kept, class Parameter>
Cached(Shared<Listener>*, void (Listener::*)(Parameter), Kept ClientData::*, bool ClientData::*)
    -> Cached<Listener, Kept, Parameter>;

// The six subjects that use this pointer share one listener slot.
constexpr auto* kClient = &Manager::AppsFlyerClientListener;

// clang-format off
constexpr Cached kSwitch{kClient, &Client::onStuffTurnChanged, &ClientData::stuffTurn, &ClientData::needCallStuffTurn};
constexpr Cached kInviteCode{kClient, &Client::onInviteCode, &ClientData::inviteCode, &ClientData::needCallInviteCode};
constexpr Cached kProducts{kClient, &Client::onBillingIapItemDetails, &ClientData::iapItemDetailsList, &ClientData::iapItemDetailsListNeedInitCall};
constexpr Cached kPurchases{kClient, &Client::onBillingIapUnconsumedItemUpdated, &ClientData::iapUnconsumedIapItems, &ClientData::iapUnconsumedIapItemsNeedInitCall};
constexpr Cached kPlans{kClient, &Client::onBillingSubscribeItemDetails, &ClientData::subItemDetailsList, &ClientData::subItemDetailsListNeedInitCall};
constexpr Cached kSubscriptions{kClient, &Client::onBillingSubscribeUpdated, &ClientData::subSubscriptionItems, &ClientData::subSubscriptionItemsNeedInitCall};
constexpr Cached kLtv{&Manager::appsFlyerLtvListener, &AppsFlyerLtvListener::onLtv, &ClientData::ltvData, &ClientData::ltvDataNeedInitCall};
constexpr Cached kNetOpt{&Manager::appsFlyerNetOptListener, &AppsFlyerNetOptListener::netOptStatus, &ClientData::netOptStatus, &ClientData::netOptStatusInitCall};
// clang-format on

template <auto& slot, auto method>
void forwardText(std::string_view name, std::string_view text)
{
    logMessage(name, text);
    // A listener's exception passes on to the caller of the handler here, whereas forwardRecord
    // swallows it.
    if (const auto listener = slot)
        (*listener.*method)(text);
}

template <auto& slot, auto method, class Record>
void forwardRecord(std::string_view name, std::string_view text)
{
    logMessage(name);
    // The text is decoded only when someone listens. A std::exception from the decoding or from
    // the listener ends the message without a log line.
    if (const auto listener = slot)
        quietly([&] { (*listener.*method)(decodeRecord<Record>(text)); });
}

// Serves the four billing lists. The argument is one of the Cached constants, whose Type tells
// which list to decode.
template <auto& cached>
void billingList(std::string_view name, std::string_view text)
{
    logMessage(name);
    using List = typename std::remove_reference_t<decltype(cached)>::Type;
    List list;
    try {
        list = decodeRecord<List>(text);
    } catch (const std::exception& failure) {
        Manager::sdkLog(fmt::format("{} {} Deserialize error {}", Manager::TAG, name, failure.what()));
        // After a failed decoding the list from an earlier message and its pending flag stay as
        // they were.
        return;
    }
    // Stands outside the try block, so that a listener's exception is not logged as a decoding
    // error but reaches the caller.
    cached.publish(std::move(list));
}

void onPluginInitSuccess(std::string_view name, std::string_view text)
{
    logMessage(name, text);
    // Works on a copy, so the callback may replace the delegate while it runs. The result is not
    // kept: a delegate that is set after this message hears nothing of it.
    if (const auto success = Manager::InitSuccessResultDelegate)
        success({});
}

void onPluginInitFailed(std::string_view name, std::string_view text)
{
    logMessage(name, text);
    if (const auto failed = Manager::InitFailedResultDelegate)
        failed({kInitFailedCode, std::string(text)});
}

void onStuffTurnChanged(std::string_view name, std::string_view text)
{
    logMessage(name, text);
    // Case does not matter, so "true" and "True" both turn it on. Any other text, such as "1" or
    // an empty one, turns it off.
    const bool isOpen = upperCase(text) == "TRUE";
    // Written ahead of publish, so that the new state is already in place while the event is
    // logged and survives if the logging throws.
    Manager::clientData.stuffTurn = isOpen;
    AppsFlyerSDK::getInstance().logEventStatus("stuff_turn_on", isOpen ? "1" : "0", true);
    kSwitch.publish(isOpen);
}

void onInviteCode(std::string_view name, std::string_view text)
{
    logMessage(name, text);
    kInviteCode.publish(std::string(text));
}

void onPMaxConfig(std::string_view name, std::string_view text)
{
    logMessage(name);
    quietly([&] {
        // A null list and null entries are skipped. The rest is merged into the map by id: item 7
        // goes under "7", the key that getPMaxConfigById looks up, and replaces an earlier item 7,
        // while ids that this message leaves out remain.
        if (const auto items = decodeRecord<SdkList<PMaxConfigItem>>(text))
            for (const std::optional<PMaxConfigItem>& item : *items)
                if (item)
                    Manager::clientData.pMaxConfigItems[std::to_string(item->id)] = *item;
    });
}

void onLtv(std::string_view name, std::string_view text)
{
    logMessage(name);
    // The JSON is passed on undecoded. If the listener throws, the new text has already been kept.
    quietly([&] { kLtv.publish(std::string(text)); });
}

void onPlovintAd(std::string_view, std::string_view text)
{
    // The log shows this name and not the message's own, onPlovintAd; search for it accordingly.
    logMessage("onPlovintIconAdEvent");
    const auto listener = Manager::AppsFlyerPlovintIconAdListener;
    if (!listener)
        return;
    // The action must match a name in kIconAdActions exactly, including case. An unknown action
    // calls no method and leaves no further trace in the log.
    quietly([&] {
        const auto ad = decodeRecord<AppsFlyerPlovintAd>(text);
        for (const auto& [action, method] : kIconAdActions)
            if (ad.action == action)
                (*listener.*method)(ad);
    });
}

void onNetOptStatus(std::string_view name, std::string_view text)
{
    logMessage(name);
    // The number is parsed before publish runs, so a std::exception from parseInt leaves the last
    // status and its flag unchanged.
    quietly([&] { kNetOpt.publish(parseInt(text)); });
}

// clang-format off
constexpr Manager::Message kMessages[] = {
    {"onPluginInitSuccess", onPluginInitSuccess},
    {"onPluginInitFailed", onPluginInitFailed},
    {"onStuffTurnChanged", onStuffTurnChanged},
    {"onInviteCode", onInviteCode},
    {"onBannerShow", forwardText<Manager::AppsFlyerBannerAdListener, &Banner::onBannerShow>},
    {"onBannerClicked", forwardText<Manager::AppsFlyerBannerAdListener, &Banner::onBannerClicked>},
    {"onBannerClose", forwardText<Manager::AppsFlyerBannerAdListener, &Banner::onBannerClose>},
    {"onInterstitialAdShow", forwardText<Manager::AppsFlyerInterstitialAdListener, &Interstitial::onInterstitialAdShow>},
    {"onInterstitialAdClicked", forwardText<Manager::AppsFlyerInterstitialAdListener, &Interstitial::onInterstitialAdClicked>},
    {"onInterstitialAdClose", forwardText<Manager::AppsFlyerInterstitialAdListener, &Interstitial::onInterstitialAdClose>},
    {"onRewardedVideoAdPlayStart", forwardText<Manager::AppsFlyerRewardedVideoAdListener, &Video::onRewardedVideoAdPlayStart>},
    {"onRewardedVideoAdPlayClicked", forwardText<Manager::AppsFlyerRewardedVideoAdListener, &Video::onRewardedVideoAdPlayClicked>},
    {"onReward", forwardText<Manager::AppsFlyerRewardedVideoAdListener, &Video::onReward>},
    {"onRewardedVideoAdClosed", forwardText<Manager::AppsFlyerRewardedVideoAdListener, &Video::onRewardedVideoAdClosed>},
    {"onBillingIapItemDetails", billingList<kProducts>},
    {"onBillingIapUnconsumedItemUpdated", billingList<kPurchases>},
    {"onBillingSubscribeItemDetails", billingList<kPlans>},
    {"onBillingSubscribeUpdated", billingList<kSubscriptions>},
    {"onPMaxConfig", onPMaxConfig},
    {"onOrderPush", forwardRecord<Manager::appsFlyerPMaxListener, &AppsFlyerPMaxListener::onPMaxPush, PMaxHistoryItem>},
    {"onOrderHistory", forwardRecord<Manager::appsFlyerPMaxListener, &AppsFlyerPMaxListener::onPMaxHistory, SdkList<PMaxHistoryItem>>},
    {"onOrderCreateStatus", forwardRecord<Manager::appsFlyerPMaxListener, &AppsFlyerPMaxListener::onCreateStatus, PMaxCreateStatus>},
    {"onLtv", onLtv},
    {"onAdRevenue", forwardRecord<Manager::appsFlyerRevenueListener, &AppsFlyerRevenueListener::onAdRevenue, AppsFlyerAd>},
    {"onPlovintAd", onPlovintAd},
    {"onGetGSpaceOrder", forwardRecord<Manager::appsFlyerGSpaceOrderListener, &GSpaceOrderListener::onGetGSpaceOrder, SdkList<GSpaceOrder>>},
    {"onOfferWallAd", forwardRecord<Manager::appsFlyerOfferWallAdListener, &AppsFlyerOfferWallAdListener::onRewardedOfferWallAd, AppsFlyerOfferWallAd>},
    {"onCurrencyBalance", forwardRecord<Manager::appsFlyerOfferWallAdListener, &AppsFlyerOfferWallAdListener::onCurrencyBalance, AppsFlyerOfferWallAd>},
    {"onNetOptStatus", onNetOptStatus},
};
// clang-format on

template <class Listener, class... Values>
void listen(Shared<Listener>& slot, const Shared<Listener>& listener, const Values&... missed)
{
    // The slot is filled before the replay, so a message handled during the replay already finds
    // the new listener.
    slot = listener;
    // A null listener empties the slot and replays nothing; the pending flags wait for the next
    // listener. The copy holds the listener through all of its replays.
    if (const Shared<Listener> held = slot)
        (missed.replay(*held), ...);
}

} // namespace

AppsFlyerCallbackManager AppsFlyerCallbackManager::instance;

std::span<const AppsFlyerCallbackManager::Message> AppsFlyerCallbackManager::messages()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kMessages;
}

void AppsFlyerCallbackManager::sdkLog(std::string_view s)
{
    engine::log::info(s);
}

void AppsFlyerCallbackManager::setAppsFlyerClientListener(const Shared<Client>& listener)
{
    // Missed values are replayed in the order of these arguments. An exception from one of them
    // leaves the slot set but skips the rest.
    listen(AppsFlyerClientListener, listener, kSwitch, kInviteCode, kProducts, kPurchases, kPlans,
           kSubscriptions);
}

void AppsFlyerCallbackManager::setNetOptListener(const Shared<AppsFlyerNetOptListener>& listener)
{
    listen(appsFlyerNetOptListener, listener, kNetOpt);
}

void AppsFlyerCallbackManager::setAppsFlyerLtvListener(const Shared<AppsFlyerLtvListener>& listener)
{
    listen(appsFlyerLtvListener, listener, kLtv);
}

} // namespace tumblor

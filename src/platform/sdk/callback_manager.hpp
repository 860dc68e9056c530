#pragma once

#include "platform/sdk/listeners.hpp"

#include <map>
#include <memory>
#include <span>

namespace tumblor {

template <class Listener>
using Shared = std::shared_ptr<Listener>;

using PMaxConfigs = std::map<std::string, PMaxConfigItem>;

/// For the families whose failures, in decoding or in the listener, only cost the message.
template <class Work>
void quietly(Work&& work)
{
    try {
        work();
    } catch (const std::exception&) {
        return;
    }
}

/// The plugin's last word on each subject, and whether it came while nobody was listening.
struct ClientData {
    bool stuffTurn = false;
    std::string inviteCode;
    SdkList<BillingItemDetails> iapItemDetailsList{std::in_place};
    SdkList<BillingIapUnconsumedItem> iapUnconsumedIapItems{std::in_place};
    SdkList<BillingItemDetails> subItemDetailsList{std::in_place};
    SdkList<BillingSubscriptionItem> subSubscriptionItems{std::in_place};
    PMaxConfigs pMaxConfigItems;
    std::string ltvData = "{}";
    int netOptStatus = -1;

    bool needCallStuffTurn = false;
    bool needCallInviteCode = false;
    bool iapItemDetailsListNeedInitCall = false;
    bool iapUnconsumedIapItemsNeedInitCall = false;
    bool subItemDetailsListNeedInitCall = false;
    bool subSubscriptionItemsNeedInitCall = false;
    bool ltvDataNeedInitCall = false;
    bool netOptStatusInitCall = false;
};

/// Logs and decodes the plugin's messages, keeps what a late listener still needs, and calls the listeners.
class AppsFlyerCallbackManager {
public:
    static constexpr std::string_view TAG = "[AppsFlyerCallbackManager] ";
    static AppsFlyerCallbackManager instance;
    static inline ClientData clientData;

    static inline InitSuccessCallback InitSuccessResultDelegate;
    static inline InitFailedCallback InitFailedResultDelegate;
    static inline Shared<tumblor::AppsFlyerClientListener> AppsFlyerClientListener;
    static inline Shared<tumblor::AppsFlyerBannerAdListener> AppsFlyerBannerAdListener;
    static inline Shared<tumblor::AppsFlyerInterstitialAdListener> AppsFlyerInterstitialAdListener;
    static inline Shared<tumblor::AppsFlyerRewardedVideoAdListener> AppsFlyerRewardedVideoAdListener;
    static inline Shared<tumblor::AppsFlyerPlovintIconAdListener> AppsFlyerPlovintIconAdListener;
    static inline Shared<AppsFlyerPMaxListener> appsFlyerPMaxListener;
    static inline Shared<AppsFlyerRevenueListener> appsFlyerRevenueListener;
    static inline Shared<AppsFlyerLtvListener> appsFlyerLtvListener;
    static inline Shared<GSpaceOrderListener> appsFlyerGSpaceOrderListener;
    static inline Shared<AppsFlyerOfferWallAdListener> appsFlyerOfferWallAdListener;
    static inline Shared<AppsFlyerNetOptListener> appsFlyerNetOptListener;

    static AppsFlyerCallbackManager& getInstance() { return instance; }
    static void sdkLog(std::string_view s);

    // These three tell the new listener what it has missed.
    static void setAppsFlyerClientListener(const Shared<tumblor::AppsFlyerClientListener>& listener);
    static void setNetOptListener(const Shared<AppsFlyerNetOptListener>& listener);
    static void setAppsFlyerLtvListener(const Shared<AppsFlyerLtvListener>& listener);

    // clang-format off
    static void setAppsFlyerPMaxListener(const Shared<AppsFlyerPMaxListener>& listener) { appsFlyerPMaxListener = listener; }
    static void setAppsFlyerRevenueListener(const Shared<AppsFlyerRevenueListener>& listener) { appsFlyerRevenueListener = listener; }
    static void setAppsFlyerGSpaceOrderListener(const Shared<GSpaceOrderListener>& listener) { appsFlyerGSpaceOrderListener = listener; }
    static void setOfferWallAdListener(const Shared<AppsFlyerOfferWallAdListener>& listener) { appsFlyerOfferWallAdListener = listener; }

    static SdkList<BillingItemDetails>& getIapProductList() { return clientData.iapItemDetailsList; }
    static SdkList<BillingIapUnconsumedItem>& getIapOrderList() { return clientData.iapUnconsumedIapItems; }
    static SdkList<BillingItemDetails>& getSubscriptionProductList() { return clientData.subItemDetailsList; }
    static SdkList<BillingSubscriptionItem>& getSubscriptionOrderList() { return clientData.subSubscriptionItems; }
    static PMaxConfigs& getPMaxConfig() { return clientData.pMaxConfigItems; }
    // clang-format on

    /// One of the plugin's messages. A handler is given the message's name and its text.
    struct Message {
        std::string_view name;
        void (*handler)(std::string_view name, std::string_view text);
    };

    /// Every message that the plugin sends.
    static std::span<const Message> messages();
};

} // namespace tumblor

/*
 * Wraps the SDK in short helper functions. Commands go straight to the SDK object, while queries
 * about orders and cash-out configurations read what the message handlers have left in the
 * callback manager's clientData. Such a query therefore reflects the messages handled so far and
 * finds nothing before the first one. cashConfigIds links the two sides: it remembers the last
 * requested ids, so that a failed lookup can request them again.
 */
#include "platform/sdk/helpers.hpp"

#include "platform/sdk/apps_flyer_sdk.hpp"
#include "platform/sdk/record_json.hpp"

#include <nlohmann/json.hpp>

namespace tumblor {
namespace {

using Manager = AppsFlyerCallbackManager;

// Refers to the function and not to the object, so the SDK is not created until a helper calls
// sdk().
constexpr auto& sdk = AppsFlyerSDK::getInstance;

} // namespace

namespace AppsFlyerSDKUtils {

// clang-format off
void stuffHomePageImpression() { sdk().logEvent("stuff_homepage", true); }
void stuffRewardPageImpression() { sdk().logEvent("stuff_impression", true); }
void stuffRewardPageRewardBtnClick() { sdk().logEvent("stuff_click", true); }
void stuffRewardPageRewardSuccess() { sdk().logEvent("stuff_get_success", true); }
void stuffRewardPageImpressionFree() { sdk().logEvent("stuff_impression_free", true); }
void stuffRewardPageRewardBtnClickFree() { sdk().logEvent("stuff_click_free", true); }
void stuffRewardPageRewardSuccessFree() { sdk().logEvent("stuff_get_success_free", true); }
// clang-format on

void openThirdAppByUrl(std::string_view pg, std::string_view phoneUrl, std::string_view webUrl)
{
    sdk().openWebPage(sdk().checkAppInstalled(pg) ? phoneUrl : webUrl);
}

void openFacebookByUrl(std::string_view phoneUrl, std::string_view webUrl)
{
    // This is the package name of Facebook's Android app.
    openThirdAppByUrl("com.facebook.katana", phoneUrl, webUrl);
}

} // namespace AppsFlyerSDKUtils

void AppsFlyerEventsUtils::logCommonEvent(std::string_view eventName, const Value& properties)
{
    Value event = {{"event_name", eventName}};
    // Without properties the key is left out altogether: an event "level_up" is then sent as
    // {"event_name":"level_up"}.
    if (!isMissing(properties))
        event["properties"] = properties;
    sdk().logEventNormal("plovint_common_event", event, false);
}

namespace AppsFlyerBillingUtils {

// clang-format off
const SdkList<BillingSubscriptionItem>& getSubscriptionOrderList() { return Manager::getSubscriptionOrderList(); }
const SdkList<BillingItemDetails>& getIapProductList() { return Manager::getIapProductList(); }
const SdkList<BillingItemDetails>& getSubscriptionProductList() { return Manager::getSubscriptionProductList(); }
void launchBillingFlow(std::string_view productId, std::string_view customId) { sdk().launchBillingFlow(productId, customId); }
void consumeBillingIapPurchase(std::string_view orderId) { sdk().consumeBillingIapPurchase(orderId); }
// clang-format on

std::optional<BillingSubscriptionItem> getSubsOrderByProductId(std::string_view productId)
{
    std::optional<BillingSubscriptionItem> longest;
    // A null list counts as one without orders, and null entries are skipped. With expiry times
    // 500, 900 and 900 for the product, the second order is returned, because a later one must be
    // strictly greater to replace it.
    if (const auto& orders = getSubscriptionOrderList())
        for (const std::optional<BillingSubscriptionItem>& order : *orders)
            if (order && order->id == productId && (!longest || order->expireTime > longest->expireTime))
                longest = order;
    return longest;
}

bool subsIsSubscribed(std::string_view productId)
{
    const auto order = getSubsOrderByProductId(productId);
    // Compares with the server's time, in milliseconds. The end is exclusive: an order that
    // expires at 1000 no longer counts when the time is 1000. Without an order the time is not
    // asked for.
    return order && sdk().serverTimeMillis() < order->expireTime;
}

std::int64_t subsExpireTime(std::string_view productId)
{
    const auto order = getSubsOrderByProductId(productId);
    // The order may have expired already, so a time other than -1 does not prove an active
    // subscription; subsIsSubscribed tells that.
    return order ? order->expireTime : -1;
}

} // namespace AppsFlyerBillingUtils

namespace AppsFlyerPMaxUtils {

// clang-format off
void init(const std::vector<int>& configIs) { getAllConfig(configIs); }
// Returns the live map, into which later onPMaxConfig messages are merged, and not a snapshot.
const PMaxConfigs& getPMaxAllConfig() { return Manager::getPMaxConfig(); }
void pMaxCreate(int configId, std::string_view account, std::string_view name) { sdk().pMaxCreate(configId, account, name); }
void pMaxCommonCreate(int configId, const TextMap& formDic) { sdk().pMaxCommonCreate(configId, formDic); }
void pagSmileCreate(int configId, std::string_view account) { pMaxCommonCreate(configId, {{"account", SdkText(account)}}); }
void awsCreate(int configId, std::string_view email) { sdk().awsCreate(configId, email); }
void getPMaxHistory() { sdk().orderHistory(encodeRecord(PMaxHistoryQueryCondition{.all = 1})); }
void getPMaxHistoryByType(std::string_view type) { sdk().orderHistory(encodeRecord(PMaxHistoryQueryCondition{.type = SdkText(type)})); }
void updateOrderState(int orderId, std::string_view type) { updateOrderListState({{.id = orderId, .type = SdkText(type)}}); }
// clang-format on

void getAllConfig(const std::vector<int>& configIs)
{
    sdk().pMaxGetConfig(configIs);
    // Replaces the earlier ids instead of adding to them, so a later retry covers just this
    // request.
    cashConfigIds = configIs;
}

std::optional<PMaxConfigItem> getPMaxConfigById(int configId)
{
    const PMaxConfigs& configs = getPMaxAllConfig();
    if (const auto found = configs.find(std::to_string(configId)); found != configs.end())
        return found->second;
    // The retry asks for the remembered ids, not for configId: after a request for 3 and 5, a
    // lookup of 9 asks for 3 and 5 again. This call still returns nothing, so the caller has to
    // look again later, and each further miss sends another request. Without remembered ids
    // nothing is sent.
    if (!cashConfigIds.empty())
        sdk().pMaxGetConfig(cashConfigIds);
    return std::nullopt;
}

std::optional<PMaxConfigCondition> getPMaxCondition(int configId)
{
    const auto config = getPMaxConfigById(configId);
    // Empty both when the configuration is not there and when it has no condition.
    return config ? config->condition : std::nullopt;
}

int getPMaxConditionVideo(int configId)
{
    const auto condition = getPMaxCondition(configId);
    // 0 can mean a missing configuration, a missing condition or a real value of 0; use
    // getPMaxCondition to tell them apart.
    return condition ? condition->video : 0;
}

void updateOrderListState(const std::vector<PMaxUpdateStatus>& statusList)
{
    // An empty list sends no request.
    if (!statusList.empty())
        sdk().updateOrderState(encodeRecord(statusList));
}

} // namespace AppsFlyerPMaxUtils

namespace AppsFlyerAdsUtils {

// clang-format off
void preLoadRewardedAd(std::string_view entry) { sdk().preLoadRewardedAd(entry); }
void rewardedAdBtnExposure(std::string_view entry) { sdk().rewardedAdBtnExposure(entry); }
bool showRewardedAdImmediate(std::string_view entry) { return sdk().showRewardedAdImmediate(entry); }
// clang-format on

} // namespace AppsFlyerAdsUtils

} // namespace tumblor

#pragma once

#include "foundation/value.hpp"
#include "platform/sdk/callback_manager.hpp"

// Conveniences over the SDK's operations and over what its callback manager keeps.
namespace tumblor {

/// The reward-page events, and opening other apps.
namespace AppsFlyerSDKUtils {

void stuffHomePageImpression();
void stuffRewardPageImpression();
void stuffRewardPageRewardBtnClick();
void stuffRewardPageRewardSuccess();
void stuffRewardPageImpressionFree();
void stuffRewardPageRewardBtnClickFree();
void stuffRewardPageRewardSuccessFree();

/// Opens `phoneUrl` when the app is installed, otherwise `webUrl`.
void openThirdAppByUrl(std::string_view pg, std::string_view phoneUrl, std::string_view webUrl);
void openFacebookByUrl(std::string_view phoneUrl, std::string_view webUrl);

} // namespace AppsFlyerSDKUtils

/// The one SDK event that carries all of the game's own.
namespace AppsFlyerEventsUtils {

void logCommonEvent(std::string_view eventName, const Value& properties = missing());

} // namespace AppsFlyerEventsUtils

/// Purchases and subscriptions.
namespace AppsFlyerBillingUtils {

const SdkList<BillingSubscriptionItem>& getSubscriptionOrderList();
const SdkList<BillingItemDetails>& getIapProductList();
const SdkList<BillingItemDetails>& getSubscriptionProductList();

/// The product's order that runs longest; the earlier one of two that end together.
std::optional<BillingSubscriptionItem> getSubsOrderByProductId(std::string_view productId);
bool subsIsSubscribed(std::string_view productId);

/// -1 without an order.
std::int64_t subsExpireTime(std::string_view productId);

void launchBillingFlow(std::string_view productId, std::string_view customId);
void consumeBillingIapPurchase(std::string_view orderId);

} // namespace AppsFlyerBillingUtils

/// Cash-out configurations and orders.
namespace AppsFlyerPMaxUtils {

/// The configurations that were last asked for.
inline std::vector<int> cashConfigIds;

void init(const std::vector<int>& configIs);
void getAllConfig(const std::vector<int>& configIs);
const PMaxConfigs& getPMaxAllConfig();

/// When the configuration has not come yet, these three ask for all of them again.
std::optional<PMaxConfigItem> getPMaxConfigById(int configId);
std::optional<PMaxConfigCondition> getPMaxCondition(int configId);
int getPMaxConditionVideo(int configId);

void pMaxCreate(int configId, std::string_view account, std::string_view name);
void pMaxCommonCreate(int configId, const TextMap& formDic);
void pagSmileCreate(int configId, std::string_view account);
void awsCreate(int configId, std::string_view email);

void getPMaxHistory();
void getPMaxHistoryByType(std::string_view type);
void updateOrderState(int orderId, std::string_view type);
void updateOrderListState(const std::vector<PMaxUpdateStatus>& statusList);

} // namespace AppsFlyerPMaxUtils

/// Extras of rewarded ads.
namespace AppsFlyerAdsUtils {

void preLoadRewardedAd(std::string_view entry);
void rewardedAdBtnExposure(std::string_view entry);
bool showRewardedAdImmediate(std::string_view entry);

} // namespace AppsFlyerAdsUtils

} // namespace tumblor

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What travels between the game and the SDK plugin. A field's name is its JSON key.
namespace tumblor {

/// The plugin may leave any text or list absent, and any entry of a list, which then keeps its length.
using SdkText = std::optional<std::string>;
template <class Record>
using SdkList = std::optional<std::vector<std::optional<Record>>>;

/// Texts by name, in the order in which they were added.
using TextMap = std::vector<std::pair<std::string, SdkText>>;

enum class BannerADPosition { bottomCenter = 1, topCenter = 2 };

struct InitSuccessResult {};

struct InitFailedResult {
    int code = 0;
    std::string message;
};

struct BillingItemDetails {
    SdkText id;
    SdkText type;
    SdkText price;
    SdkText originalPrice;
};

struct BillingIapUnconsumedItem {
    SdkText id;
    SdkText orderId;
    int count = 0;
    SdkText thirdOrderId;
    SdkText customId;
    SdkText receiptBase64;
};

struct BillingSubscriptionItem {
    SdkText id;
    std::int64_t expireTime = 0; ///< Milliseconds since 1970.
    SdkText orderId;
    SdkText thirdOrderId;
    SdkText customId;
    SdkText receiptBase64;
};

struct PMaxConfigForm {
    SdkText field;
    SdkText name;
    SdkText comment;
};

struct PMaxConfigCondition {
    int video = 0;
    std::int64_t online_time = 0;
};

struct PMaxConfigItem {
    int id = 0;
    SdkList<PMaxConfigForm> form;
    std::optional<PMaxConfigCondition> condition;
};

struct PMaxHistoryItem {
    int id = 0;
    int conf_id = 0;
    SdkText currency;
    float amount = 0;
    SdkText create_time;
    SdkText state;
    SdkText type;
    SdkText code;
};

struct PMaxCreateStatus {
    int status = 0;
    SdkText type;
    int conf_id = 0;
    SdkText err;
};

struct PMaxHistoryQueryCondition {
    int id = 0;
    SdkText type;
    SdkText statue; ///< The plugin spells it so.
    int config_id = 0;
    int all = 0;
};

struct PMaxUpdateStatus {
    int id = 0;
    SdkText type;
    SdkText state;
};

struct AppsFlyerAd {
    SdkText type;
    double revenue = 0;
};

struct AppsFlyerPlovintAd {
    SdkText id;
    SdkText format;
    SdkText type;
    SdkText action;
};

struct AppsFlyerOfferWallAd {
    SdkText network;
    SdkText id;
    SdkText currency;
    int number = 0;
};

struct GSpaceOrder {
    SdkText productId;
    SdkText orderId;
};

} // namespace tumblor

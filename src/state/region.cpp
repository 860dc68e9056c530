/*
 * Applies the settings of the player's region and translates payout slots into method names and
 * codes. The server's region table is kept in `GMSwitch`; a country code selects an entry, whose
 * language, currency, payout methods, digits and rate are copied into shared static state before
 * `GM_SWITCH` is posted. Unusable methods, digits or rates leave the previous ones standing. The
 * name and code lookups then work on indices into `kPayoutMethods`, where 0 means no method.
 */
#include "state/other_data.hpp"

#include "foundation/events/notificationcenter.hpp"
#include "foundation/language/word.hpp"
#include "foundation/utils/maps.hpp"
#include "foundation/utils_log.hpp"
#include "state/redeem_award.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

// The half of `OtherData` that knows the player's region and how rewards are paid there.
namespace tumblor {
namespace {

// One payout method. Since its index is what the server sends, rows must keep their places and new
// ones go at the end: types [7, 1] mean PayPal, then Amazon.
struct PayoutMethod {
    const char* code;
    const char* name;
};

/// The server names a method by its place in this table.
constexpr auto kPayoutMethods = std::to_array<PayoutMethod>({
    {"", ""},
    {"ama", "Amazon"},
    {"goo", "GooglePlay"},
    {"steam", "Steam"},
    {"play", "Playstation"},
    {"xbox", "Xbox"},
    {"ituns", "iTunes"},
    {"pay", "PayPal"},
    {"red", "微信红包"},
    {"visa", "VISA"},
    {"master", "Master"},
    {"dana", "DANA"},
    {"oxxo", "OXXO"},
    {"pic", "PicPay"},
    {"truemoney", "True Money"},
    {"pago", "Mercado Pago"},
    {"qiwi", "Qiwi Wallet"},
    {"ovo", "OVO"},
    {"zalo", "ZaloPay"},
    {"gcash", "Gcash"},
    {"ubank", "UBank"},
    {"webmoney", "WebMoney"},
    {"scb", "SCB"},
    {"boost", "Boost"},
    {"momo", "MOMO"},
    {"seguro", "PagSeguro"},
    {"grab", "GrabPay"},
    {"paypay", "PayPay"},
});

// Copies one member of each row in table order, so that the same index fits `gifts`, `gift_names`
// and `kPayoutMethods`.
std::vector<std::string> column(const char* PayoutMethod::*member)
{
    std::vector<std::string> texts;
    texts.reserve(kPayoutMethods.size());
    for (const PayoutMethod& method : kPayoutMethods)
        texts.emplace_back(method.*member);
    return texts;
}

bool isPayoutMethod(int index)
{
    return index >= 0 && index < std::ssize(kPayoutMethods);
}

/// The method in a slot; 0, which is none, beyond the last slot.
int methodIn(int slot, const std::vector<int>& slots)
{
    return slot < std::ssize(slots) ? slots.at(slot) : 0;
}

} // namespace

Value OtherData::GMSwitch;
const std::vector<std::string> OtherData::gifts = column(&PayoutMethod::code);
const std::vector<std::string> OtherData::gift_names = column(&PayoutMethod::name);
// Keyed by method code, not by index.
const OtherData::Texts OtherData::giftPhonePre{{"dana", "+62"}, {"qiwi", "+7"}};

void OtherData::updateGMSwitch(const Value& regions, const std::string& code)
{
    UtilsLog::log("updateGMSwitch>>>> country " + code);
    UtilsLog::log(regions);
    // Without a new table the earlier one stays, and the code is still looked up in it.
    if (!isMissing(regions))
        GMSwitch = Utils::getDictionaryFromObj(regions);
    updateCountry(code);
}

void OtherData::updateCountry(const std::string& code)
{
    // An empty code does not erase the last known system country.
    if (!code.empty())
        systemCountry = code;
    if (has(GMSwitch, "tempCountry"))
        country = code;
    switchCountry(code);
}

void OtherData::switchCountry(const std::string& code)
{
    // For a code without an entry, the previous region stays in force and no event is posted.
    if (!has(GMSwitch, code))
        return;
    const Value region = Utils::getDictionaryFromObj(field(GMSwitch, code));
    Word::local = toText(field(region, "local"));
    const std::string currency = toText(field(region, "currency"));
    Word::updateLocalCurrency(currency, toText(field(region, "symbol")));
    updateCurrency(currency);
    updateGiftType(region);
    updateGiftDig(toInt(field(region, "dig")));
    updateGiftRate(toFloat(field(region, "rate")));
    // Posted last, so that listeners find all of the region's values in place.
    notify(EventID::GM_SWITCH);
}

void OtherData::updateGiftType(const Value& region)
{
    if (isMissing(region))
        return;
    const std::vector<int> methods = toIntList(field(region, "types"));
    // The list is taken whole or not at all: [7, 28] is refused because the last index is 27, and
    // the previous methods stay.
    if (std::ranges::all_of(methods, isPayoutMethod))
        giftType = methods;
}

void OtherData::updateGiftDig(int digits)
{
    // 0 digits are accepted, whereas `updateGiftRate` refuses a rate of 0.
    if (digits >= 0)
        giftDig = digits;
}

void OtherData::updateGiftRate(float rate)
{
    if (rate > 0)
        giftRate = rate;
}

void OtherData::updateCurrency(const std::optional<std::string>& code)
{
    if (code)
        giftCurrency = *code;
}

std::string OtherData::getGIftName(int slot, const std::vector<int>& slots)
{
    const int method = methodIn(slot, slots);
    // A slot without a method uses its own number as the index. With slots {7, 0}, slot 0 gives
    // PayPal and slot 1 gives Amazon, while `giftString` returns the blank code for slot 1.
    return gift_names.at(method != 0 ? method : slot);
}

std::string OtherData::giftString(int slot, const std::vector<int>& slots)
{
    return gifts.at(methodIn(slot, slots));
}

std::string OtherData::getGIftNameByCard(std::string_view offerType)
{
    return getGIftName(getGiftTypeByCard(offerType));
}

int OtherData::getGiftTypeByCard(std::string_view offerType)
{
    // `giftType` needs an entry at the position asked for, 0 for `RedeemAward::award` and 1 for
    // any other offer; otherwise `at` throws.
    return giftType.at(offerType == RedeemAward::award ? 0 : 1);
}

std::string OtherData::getRealGIftName(int index)
{
    // An index outside the table yields an empty text here instead of an exception.
    return isPayoutMethod(index) ? gift_names[index] : "";
}

} // namespace tumblor

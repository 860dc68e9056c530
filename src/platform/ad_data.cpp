/*
 * Builds the payloads of analytics events and keeps the ad settings and daily records. The show
 * and click methods take the redeem counts from `RedeemAward::Info` at the moment of sending, then
 * go through `send`, which looks up the outgoing name in `Umeng`. The two configurations start
 * from the defaults below until `setGameSetting` replaces them, while `Info` is merged with saved
 * data and partly emptied for a new day.
 */
#include "platform/ad_data.hpp"

#include "foundation/basic.hpp"
#include "foundation/utils/maps.hpp"
#include "platform/andrio.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"

#include <nlohmann/json.hpp>

namespace tumblor {
namespace {

void send(const std::string& key, const Value& payload)
{
    // `at` throws `std::out_of_range` for a key that is not in the table, so a new event needs an
    // entry in `Umeng` before it can be sent. The value is the name that goes out: "Loading" is
    // sent as "ALL_loading".
    Andrio::UmengOnEvemt(AdData::Umeng.at(key), toJson(payload));
}

std::string redeemCount(std::string_view key)
{
    // The counts go out as text, not as JSON numbers.
    return toText(field(RedeemAward::Info, key));
}

// The count keys here end in lower-case "today" and "all", while `creditPayload` writes "Today"
// and "All". JSON keys are case-sensitive, so the two spellings are separate fields to whoever
// reads the events.
Value cardPayload(std::string_view from, std::string_view cardType, std::string_view pageType)
{
    return {{"From", from},
            {"Type", cardType},
            {"Redeem.today", redeemCount("todayCount")},
            {"Redeem.all", redeemCount("totalCount")},
            {"PageType", pageType}};
}

// Works on its own copy and adds the shared credit fields to those the caller gave. A caller's
// "Type" or count under the same key would be overwritten.
Value creditPayload(Value payload)
{
    payload["Type"] = "Credit";
    payload["Redeem.Today"] = redeemCount("todayCount");
    payload["Redeem.All"] = redeemCount("totalCount");
    return payload;
}

} // namespace

// clang-format off
const AdData::Names AdData::Umeng = {
    {"Game_Btn_Click", "Game_Btn_Click"},
    {"Bonus_Card_show", "Bonus_Card_show"},
    {"Bonus_Card_click", "Bonus_Card_click"},
    {"Bonus_Page_show", "Bonus_Page_show"},
    {"Bonus_FirstRedeem", "Bonus_FirstRedeem"},
    {"Bonus_Credit_show", "Bonus_Credit_show"},
    {"Bonus_Credit_click", "Bonus_Credit_click"},
    {"AD_Loading", "AD_Loading"},
    {"AD_Loadingfail", "AD_Loadingfail"},
    {"Loading", "ALL_loading"},
};

const AdData::Names AdData::JU = {
    {"AD_Btn_Show", "AD_Btn_Show"},
    {"AD_Btn_Click", "AD_Btn_Click"},
};

const AdData::Names AdData::Video_Type = {
    {"Banner", "Banner"},
    {"Video", "Video"},
    {"Inters", "Inters"},
};

// The key and the reported name may differ: "Box" stands for "GiftPack" and "sign" for "SignIn",
// while "Game" maps to itself.
const AdData::Names AdData::Credit_From = {
    {"Box", "GiftPack"},
    {"Day", "Daily"},
    {"Game", "Game"},
    {"Lucky", "LuckyPrize"},
    {"Tools", "Tools"},
    {"sign", "SignIn"},
    {"spin", "LuckySpin"},
    {"HomeBox", "HomeBox"},
    {"NewTips", "NewTips"},
    {"BaoRedeem", "BaoRedeem"},
    {"Triple", "Triple"},
    {"Bottle", "Bottle"},
    {"Superbang", "Superbang"},
    {"StageClear", "StageClear"},
    {"Game_Credit", "Game_Credit"},
};
// clang-format on

Value AdData::ADConfig = parseJson(R"({
    "priority": [["tp"], ["tp"]],
    "priority_i": [["tp"], ["tp"]],
    "vedio_limit": 80,
    "inters_limit": 60,
    "inters_prob": 50,
    "inters_interval": 30
})");

Value AdData::IDConfig = parseJson(R"({
    "v": {"tp": ""},
    "i": {"tp": ""},
    "b": {"tp": ""},
    "src": {"tp": {"i": "", "k": ""}}
})");

// `clearYesterdayData` resets these same two keys, so the spelling "vedio" has to match in both
// places.
Value AdData::Info = parseJson(R"({"vedio": {}, "inters": {}})");

void AdData::JUEvent(std::string_view eventName, std::string_view ad, std::string_view from)
{
    // The name is passed on as given, without the table lookup in `send`, so an unknown name does
    // not throw here.
    Andrio::UmengOnEvemt(eventName, toJson({{"ad", ad}, {"from", from}}));
}

void AdData::AD_Loadingfail()
{
    send("AD_Loadingfail", {{"os", Basic::getOsType()},
                            {"local", Basic::local},
                            {"Langcode", Basic::langCode},
                            {"country", Basic::country},
                            {"currency", Basic::currency},
                            {"ppGift", OtherData::getGIftNameByCard(RedeemAward::award)}});
}

void AdData::Bonus_Credit_show(std::string_view from)
{
    send("Bonus_Credit_show", creditPayload({{"From", from}}));
}

void AdData::Bonus_Credit_click(std::string_view from, std::string_view entry, std::string_view btnType)
{
    // A click carries the fields of the matching show event plus its own, so a field added in
    // `creditPayload` appears in both.
    Value payload = creditPayload({{"From", from}, {"Entry", entry}});
    payload["BtnType"] = btnType;
    send("Bonus_Credit_click", payload);
}

void AdData::Bonus_Card_show(std::string_view from, std::string_view cardType, std::string_view pageType)
{
    send("Bonus_Card_show", cardPayload(from, cardType, pageType));
}

void AdData::Bonus_Card_click(std::string_view from, std::string_view cardType, std::string_view pageType,
                              std::string_view btnType)
{
    Value payload = cardPayload(from, cardType, pageType);
    payload["BtnType"] = btnType;
    send("Bonus_Card_click", payload);
}

void AdData::Bonus_Page_show(std::string_view /*entry*/) {}

void AdData::toInfo(const Value& data)
{
    Info = Utils::mergeFrom(Info, data);
}

void AdData::clearYesterdayData()
{
    // Only these two sections are emptied. Other keys merged into `Info` stay over the change of
    // day.
    Info["vedio"] = Value::object();
    Info["inters"] = Value::object();
}

// Each configuration is replaced only if its key is present, so settings with just "ad" leave
// `IDConfig` as it was. The replacement is whole, not merged: an "ad" without "vedio_limit" does
// not keep the default 80.
void AdData::setGameSetting(const Value& game_settings)
{
    if (has(game_settings, "ad"))
        ADConfig = Utils::getDictionaryFromObj(field(game_settings, "ad"));
    if (has(game_settings, "id"))
        IDConfig = Utils::getDictionaryFromObj(field(game_settings, "id"));
}

} // namespace tumblor

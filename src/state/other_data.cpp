/*
 * Keeps the account's facts in a JSON map that travels with the state document, and in statics
 * that last for the run, a few of them backed by preferences of their own. The sign-in calendar
 * lives in the map: the daily clearing opens a new day or round, the number of recorded days
 * selects the award, and signing in adds a day and saves. The login time and login days must be up
 * to date before the clearing, which relies on both.
 */
#include "state/other_data.hpp"

#include "foundation/basic.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils/clock.hpp"
#include "foundation/utils/maps.hpp"
#include "foundation/utils_log.hpp"
#include "state/local_data.hpp"
#include "state/local_save.hpp"
#include "state/readable_fields.hpp"
#include "state/server_setting.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tumblor {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr std::size_t kSignInDays = 7;
constexpr int kUsualVideosBeforeRating = 15;

/// The element at a position, or the last one when the list is shorter.
const Value& atOrLast(const Value& list, std::size_t position)
{
    // The list must not be empty: size() - 1 would wrap around and at() would throw. In a list of
    // five, position 7 gives the element at index 4.
    return list.at(std::min(position, list.size() - 1));
}

Value& signIn()
{
    return Utils::getDictionaryFromObj(OtherData::Info.at("signIn"));
}

Value& signedInDays()
{
    // A reference into Info, so appending to or clearing the list changes the record directly.
    return Utils::getArrayListFromObj(signIn().at("days"));
}

OtherData::Texts toTexts(const Value& value)
{
    const Value map = Utils::getDictionaryFromObj(value);
    OtherData::Texts texts;
    for (const auto& [key, text] : map.items())
        texts[key] = toText(text);
    return texts;
}

} // namespace

Value OtherData::Info = defaults();

OtherData::Texts OtherData::contract{
    {"txt", "If you have any question, Please\nfeedback to our YouTube: "},
    {"url", "https://example.org/tumblor"},
    {"privacyurl", "https://example.org/zelt/privacy/"},
};

Value OtherData::Rating_Config = {15, 40, 60, 80, 9999};

Value OtherData::SIGN_CONFIG = parseJson(R"([
    {"type": "Card", "num": 5},
    {"type": "Credit", "num": 200},
    {"type": "Card", "num": 15},
    {"type": "Credit", "num": 500},
    {"type": "Card", "num": 20},
    {"type": "Credit", "num": 1000},
    {"type": "Card", "num": 50},
    {"type": "Credit", "num": 500}
])");

Value OtherData::BottleGift = {
    {"enable", true}, {"interval_time", 90}, {"interval_time2", 180}, {"duration", 20}, {"full_tool", 2},
};

Value OtherData::defaults()
{
    return parseJson(R"({
        "isRating": 0,
        "rating_interval": 0,
        "signIn": {"signToday": false, "days": []},
        "spin": {"all": 0, "day": 0, "gift": [0, 0, 0]},
        "login_day": 1
    })");
}

int OtherData::getInfoToInt(std::string_view key)
{
    return toInt(field(Info, key));
}

void OtherData::setInfoToInt(std::string_view key, int value)
{
    Info[key] = value;
}

void OtherData::updateUid(const std::string& uid)
{
    UtilsLog::log("登录返回的uid " + uid);
    // A reply without an id leaves the known one in place.
    if (uid.empty())
        return;
    userid = uid;
    LocalSave::setItem("uid", uid);
}

std::string OtherData::getUid()
{
    // The stored id wins over the one in memory. It has a preference of its own, so resetting the
    // sections does not lose it.
    if (std::string stored = LocalSave::getItem("uid"); !stored.empty())
        userid = std::move(stored);
    return userid;
}

std::optional<std::string> OtherData::nextURL()
{
    // The defaults lack this key, so a new player's section gives no host.
    return has(Info, "nextURL") ? std::optional(toText(field(Info, "nextURL"))) : std::nullopt;
}

void OtherData::nextURL(std::string_view host)
{
    Info["nextURL"] = host;
    LocalData::saveDataToLocal();
}

void OtherData::updateIpCounry(const std::string& code)
{
    ip_country = Basic::isDebug() ? "HK" : code;
}

bool OtherData::is24HoursNew()
{
    // Widened before the subtraction to avoid overflow. An age of 86399 seconds counts as new,
    // 86400 does not, and neither does a registration time that lies ahead. An unset time of 0
    // gives a huge age and so also answers no.
    const std::int64_t age = std::int64_t{Utils::currentSecond()} - reg_time;
    return age > 0 && age < kSecondsPerDay;
}

void OtherData::updateInviteCount(int count, float credit)
{
    invite_count = count;
    invite_credit = credit;
}

double OtherData::GetLastShowReward()
{
    // Negative means not read yet. An absent preference becomes 0, so the store is read no more
    // than once.
    if (lastShowReward < 0) {
        const std::string stored = LocalSave::getItem("lastShowReward");
        lastShowReward = stored.empty() ? 0 : parseDouble(stored);
    }
    return lastShowReward;
}

void OtherData::UpdateLastShowReward()
{
    lastShowReward = Utils::localSeconds();
    LocalSave::setItem("lastShowReward", generalText(lastShowReward));
}

int OtherData::videosBeforeRating()
{
    // With the built-in table, interval 0 gives 15 videos, 1 gives 40, and 4 or more gives 9999.
    // An empty table must be caught here, before atOrLast; it then falls back to the usual number,
    // as does an entry of zero or less.
    const int videos =
        Rating_Config.empty() ? 0 : toInt(atOrLast(Rating_Config, getInfoToInt("rating_interval")));
    return videos > 0 ? videos : kUsualVideosBeforeRating;
}

Value OtherData::getSingIn()
{
    return signIn();
}

void OtherData::SignInToday()
{
    // A second call on the same day must not add another entry, since the number of entries
    // decides the award.
    if (toBool(field(signIn(), "signToday")))
        return;
    // Records the login time and not the present moment, because clearYesterdayData measures the
    // gap between logins.
    signedInDays().push_back(login_time);
    signIn()["signToday"] = true;
    LocalData::saveDataToServer();
}

Value OtherData::GetTodayAward()
{
    // The number of recorded days is the index, so today's award must be read before SignInToday.
    // With two days recorded, the built-in table gives its third row, 15 of "Card"; after signing
    // in it gives the fourth.
    return Utils::getDictionaryFromObj(atOrLast(SIGN_CONFIG, signedInDays().size()));
}

void OtherData::toInfo(const Value& part)
{
    static const Value kinds = defaults();
    Utils::mergeInto(Info, readableFields(part, kinds, getTag()));
}

void OtherData::clearYesterdayData()
{
    setInfoToInt("login_day", login_days);
    signIn()["signToday"] = false;
    Value& days = signedInDays();
    // The empty check comes first because back() needs an element. After a recorded login at
    // 100000, one at 186400 keeps the run and one at 186401 breaks it.
    const bool missedADay = !days.empty() && login_time - toLong(days.back()) > kSecondsPerDay;
    // Seven recorded days complete a round, and clearing them puts the next award back at the
    // first row.
    if (missedADay || days.size() >= kSignInDays)
        days.clear();
}

void OtherData::setGameSetting(const Value& settings)
{
    // Each setting is replaced whole, not merged. The conversion runs before the assignment, so
    // one that throws leaves the old value standing.
    takeSetting(settings, "link", [](const Value& link) { small_link = toJson(link); });
    takeSetting(settings, "SIGN_CONFIG",
                [](const Value& rows) { SIGN_CONFIG = Utils::getArrayListFromObj(rows); });
    takeSetting(settings, "Rating_Config",
                [](const Value& videos) { Rating_Config = Utils::getArrayListFromObj(videos); });
    takeSetting(settings, "contract", [](const Value& texts) { contract = toTexts(texts); });
    takeSetting(settings, "BottleGift",
                [](const Value& gift) { BottleGift = Utils::getDictionaryFromObj(gift); });
}

} // namespace tumblor

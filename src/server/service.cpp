/*
 * Turns each request envelope into a reply body. logIn settles which account a connection speaks
 * for. After that, answer looks up the request's type in one route table and runs the handler it
 * names. Handlers marked as writing go through applyOnce, which pairs a database transaction with
 * a memory of answers per account, so a resent request gets its first answer back. A handler gives
 * a map with data or err, and replyTo adds the reply's type and the request's seq to it.
 */
#include "server/service.hpp"

#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "foundation/bytes.hpp"
#include "foundation/strings.hpp"
#include "foundation/utils/codec.hpp"
#include "server/offers.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace tumblor::server {
namespace {

constexpr int kUidLength = 12;
// Taken from the front of the uid, so a uid that begins with "ab3dEf9" gives the code "AB3DEF".
constexpr std::size_t kInviteCodeLength = 6;
// Counted for each game on its own. Orders come newest first, so the older ones are those left
// out. The check for one-off offers still looks at all of them.
constexpr std::size_t kOrdersListedPerGame = 20;

/// The client reads the count as a 16-bit number.
constexpr int kMostVideos = std::numeric_limits<std::int16_t>::max();

/// Loopback is in no country.
constexpr std::string_view kCountry = "US";

constexpr std::string_view kRegions = R"({
    "US": {"local": "en-US", "currency": "USD", "symbol": "$",  "types": [7, 1],  "dig": 2, "rate": 1},
    "GB": {"local": "en-GB", "currency": "GBP", "symbol": "£",  "types": [7, 1],  "dig": 2, "rate": 0.8},
    "BR": {"local": "pt-BR", "currency": "BRL", "symbol": "R$", "types": [13, 0], "dig": 2, "rate": 5},
    "ID": {"local": "id-ID", "currency": "IDR", "symbol": "Rp", "types": [11, 0], "dig": 0, "rate": 15000}
})";

std::int64_t now()
{
    // Integer division drops the part of a second: 1999 milliseconds give 1.
    return engine::clock::unixMillis() / 1000;
}

Value success(Value data = Value::object())
{
    return {{"data", std::move(data)}};
}

Value failure(std::string_view reason)
{
    return {{"err", reason}};
}

Value replyTo(const Value& request, std::string_view type, const Value& outcome)
{
    Value body = {{"type", type}, {"seq", optionalField(request, "seq")}};
    // The outcome is laid over the envelope, so a handler's map must not have a top-level type or
    // seq of its own.
    body.update(outcome);
    return body;
}

std::string settingsHashIn(const Value& loginFields)
{
    // Both levels may be absent. logIn takes an empty result to mean that the client holds no
    // settings.
    return toText(optionalField(optionalField(loginFields, "game_settings_info"), "hash"));
}

// Changes only the account it is given, which the caller must save. With a last login on day 19800
// and 3 days in a row, a login on day 19801 makes it 4, one on day 19803 starts again at 1, and a
// second one on day 19800 changes nothing. A new account has 0 as its last day, so its first login
// gives 1 for both counts.
void countLoginDay(Account& account)
{
    const std::int64_t today = now() / Order::kDay;
    if (today == account.lastLoginDay)
        return;
    account.daysInARow = today == account.lastLoginDay + 1 ? account.daysInARow + 1 : 1;
    account.lastLoginDay = today;
    ++account.loginDays;
}

// An order whose offer is not in the catalogue has no game to be listed under and is passed over.
Value recordsOfGame(const std::vector<Order>& orders, int game)
{
    Value records = Value::array();
    for (const Order& order : orders) {
        const Offer* offer = findOffer(order.offer);
        if (offer && offer->game == game && records.size() < kOrdersListedPerGame)
            records.push_back(order.record(now()));
    }
    return records;
}

} // namespace

struct Service::Route {
    std::string_view request;
    // Spelled out because the game list's reply differs from its request in more than the prefix.
    std::string_view reply;
    Action action;
    // Sends the action through applyOnce. A handler that changes the records needs it, or a resent
    // request would be applied again.
    bool writes = false;
};

const Service::Route* Service::routeOf(std::string_view type)
{
    constexpr bool kWrites = true;
    // clang-format off
    static constexpr std::array<Route, 8> routes{{
        {"C2S_reg_login",           "S2C_reg_login",           &Service::welcome},
        {"C2S_preference",          "S2C_preference",          &Service::storePreference, kWrites},
        {"C2S_ad202103_event",      "S2C_ad202103_event",      &Service::countAd,         kWrites},
        {"C2S_ad202202_event",      "S2C_ad202202_event",      &Service::countAd,         kWrites},
        {"C2S_202202_game_list",    "S2C_202202game_list",     &Service::listGames},
        {"C2S_202202_duihuan_list", "S2C_202202_duihuan_list", &Service::listOffers},
        {"C2S_202202_duihuan_his",  "S2C_202202_duihuan_his",  &Service::listOrders},
        {"C2S_202202_duihuan",      "S2C_202202_duihuan",      &Service::placeOrder,      kWrites},
    }};
    // clang-format on
    const auto found = std::ranges::find(routes, type, &Route::request);
    // The table is static, so the pointer stays valid after the return. Null means an unknown
    // type, which replyTypeOf and outcome each handle.
    return found == routes.end() ? nullptr : &*found;
}

Service::Service(Records& records, const Value& options)
    : records_(records), debugAccount_(toBool(optionalField(options, "debugAccount")))
{
    const Value& settings = optionalField(options, "settings");
    if (!isMissing(settings) && !settings.is_object())
        throw std::invalid_argument("the local server's \"settings\" must be an object");
    // The zip and the hash are both made from this one text, so they belong together for the life
    // of the service. Absent settings count as an empty object.
    const std::string text = isMissing(settings) ? "{}" : toJson(settings);
    settingsZip_ = toBase64(Utils::zlibCompress(text));
    // std::hash promises equal results only within one run of the program. If a later run hashes
    // the same text differently, the only effect is that welcome sends the zip once more.
    settingsHash_ = std::to_string(std::hash<std::string>()(text));
}

// Does not pass through outcome: a refusal reason has no effect here, and an exception reaches the
// caller instead of becoming an err.
Value Service::logIn(const Value& request, std::string_view device)
{
    const Value& fields = field(request, "data");
    Account account = findAccount(field(fields, "info"), device);
    countLoginDay(account);
    // Saved before the reply is built, because welcome reads the account from the records again.
    records_.update(account);

    // Only a client that has taken no login since it started has no settings. Its numbers are all new.
    if (settingsHashIn(fields).empty())
        applied_.erase(account.uid);
    return replyTo(request, "S2C_reg_login", welcome(account.uid, fields));
}

Account Service::findAccount(const Value& info, std::string_view device)
{
    // An install id in the request takes the place of the connection's device, both for the search
    // and for a new account.
    const std::string install = toText(optionalField(info, "aid"));
    if (!install.empty())
        device = install;
    // A uid that the records do not know is not adopted. The search goes on to the device, and a
    // new account gets a random uid.
    if (auto known = records_.account(toText(optionalField(info, "uid"))))
        return *known;
    if (auto known = records_.accountOfDevice(device))
        return *known;
    // The login counts stay at zero here, and logIn counts the first day right afterwards.
    Account account{.uid = Utils::GetRandomString(kUidLength), .registeredAt = now()};
    records_.add(account, device);
    return account;
}

std::string Service::replyTypeOf(const Value& request)
{
    const std::string type = toText(field(request, "type"));
    const Route* route = routeOf(type);
    // An unknown type still gets a reply name, by its prefix: "C2S_foo" is answered as "S2C_foo".
    return route ? std::string(route->reply) : replaceAll(type, "C2S_", "S2C_");
}

Value Service::answer(const std::string& uid, const Value& request)
{
    return replyTo(request, replyTypeOf(request),
                   outcome(routeOf(toText(field(request, "type"))), uid, request));
}

Value Service::refuse(const Value& request, std::string_view reason)
{
    return replyTo(request, replyTypeOf(request), failure(reason));
}

Value Service::outcome(const Route* route, const std::string& uid, const Value& request)
{
    if (!route)
        return failure("This server does not offer that.");
    // The welcome route stays open during a refusal, so that a login request is still answered
    // with data.
    if (!refusal_.empty() && route->action != &Service::welcome)
        return failure(refusal_);
    try {
        return route->writes ? applyOnce(route->action, uid, request)
                             : (this->*route->action)(uid, field(request, "data"));
    } catch (const std::exception& problem) {
        // The details go to the log, and the client gets only a general message. For a writing
        // route the transaction has been undone by now and no answer was remembered, so the same
        // seq can be tried again.
        engine::log::warning("The local server failed at " + std::string(route->request) + ": " +
                             problem.what());
        return failure("Something went wrong. Please try again.");
    }
}

// Runs a writing action at most once for each seq that is remembered or older than the memory.
// After requests 1 to 257 the memory holds 2 to 257, so a resent 1 gets empty data and the action
// does not run. An err that the action returns without throwing is remembered as well: a new
// attempt needs a new seq.
Value Service::applyOnce(Action action, const std::string& uid, const Value& request)
{
    const std::int64_t seq = toLong(field(request, "seq"));
    ReplyMemory& memory = applied_[uid];
    if (const auto earlier = memory.recall(seq))
        return parseJson(*earlier);
    Value result;
    records_.transaction([&] { result = (this->*action)(uid, field(request, "data")); });
    // Remembered only once the transaction has ended well. Done earlier, a failed write would be
    // answered as if it had been applied.
    memory.remember(seq, toJson(result));
    return result;
}

Value Service::welcome(const std::string& uid, const Value& fields)
{
    // Throws if the records have no such account, so the uid must come from a login.
    const Account account = records_.account(uid).value();
    // A client whose hash matches gets an empty zip and the hash alone; any other gets the whole
    // settings.
    const bool hasSettings = settingsHashIn(fields) == settingsHash_;
    return success({
        {"uid", uid},
        {"now", now()},
        {"reg_time", account.registeredAt},
        {"login_days", account.loginDays},
        {"cons_active_days", account.daysInARow},
        {"video_cnt", account.videos},
        {"user_ver", 1},
        {"gm_user", debugAccount_},
        {"b", false},
        {"basic", {{"show_invite", false}}},
        {"invited", false},
        {"invite_code", upperCase(uid.substr(0, kInviteCodeLength))},
        {"ip_country", kCountry},
        {"country", kCountry},
        {"local", parseJson(kRegions)},
        {"nextURL", ""},
        {"game_settings_info", {{"hash", settingsHash_}, {"zip", hasSettings ? "" : settingsZip_}}},
        {"preferences", records_.preferences(uid)},
    });
}

Value Service::storePreference(const std::string& uid, const Value& fields)
{
    records_.setPreference(uid, toText(field(fields, "key")), toText(field(fields, "value")));
    return success();
}

Value Service::countAd(const std::string& uid, const Value& fields)
{
    // Other kinds of ad are acknowledged without being counted.
    if (toText(field(fields, "type")) != "video")
        return success();
    // Brought into range before any sum: -5 counts as 0 and 40000 as 32767.
    const int videos = std::clamp(toInt(field(fields, "requestCnt")), 0, kMostVideos);
    const std::int64_t cut = std::max<std::int64_t>(toLong(field(fields, "cuttime")), 0);

    // The account and its orders change within applyOnce's transaction, so a failure at one order
    // undoes the others and the total too.
    Account account = records_.account(uid).value();
    // The sum is 64-bit and is capped afterwards: 32760 and 10 more give 32767.
    account.videos = std::min<std::int64_t>(account.videos + videos, kMostVideos);
    records_.update(account);
    for (Order& order : records_.orders(uid)) {
        if (!order.isOpen(now()))
            continue;
        // Orders get the request's own count, not the capped total, so they go on counting after
        // the account has reached its limit.
        order.countVideos(videos, now());
        order.cutWaiting(cut);
        records_.update(order);
    }
    return success({{"video_cnt", account.videos}});
}

Value Service::listGames(const std::string& /*uid*/, const Value& /*fields*/)
{
    Value games = Value::array();
    for (int game = kFirstGame; game <= kLastGame; ++game)
        games.push_back(game);
    return success({{"list", std::move(games)}});
}

Value Service::listOffers(const std::string& uid, const Value& fields)
{
    const std::vector<Order> orders = records_.orders(uid);
    Value props = Value::array();
    for (int game = kFirstGame; game <= kLastGame; ++game) {
        Value cards = Value::array();
        for (const Offer& offer : offersOf(game))
            cards.push_back(offer.record());
        // Each game gets an entry, even one with no orders or cards, so that props and types match
        // by position.
        props.push_back({{"orders", recordsOfGame(orders, game)}, {"cards", std::move(cards)}});
    }
    return success({{"props", std::move(props)}, {"types", listGames(uid, fields)["data"]["list"]}});
}

Value Service::listOrders(const std::string& uid, const Value& /*fields*/)
{
    const std::vector<Order> orders = records_.orders(uid);
    Value list = Value::array();
    for (int game = kFirstGame; game <= kLastGame; ++game)
        std::ranges::move(recordsOfGame(orders, game), std::back_inserter(list));
    // Grouped by game in ascending number and newest first within each, so the list as a whole is
    // not in order of time.
    return success({{"list", std::move(list)}});
}

Value Service::placeOrder(const std::string& uid, const Value& fields)
{
    // The type and currency must agree with the catalogue too, so a request made from an outdated
    // list is turned down.
    const Offer* offer = findOffer(toLong(field(fields, "id")));
    if (!offer || offer->game != toInt(field(fields, "type")) ||
        offer->currency != toText(field(fields, "currency")))
        return failure("This offer is no longer available.");
    if (toDouble(field(fields, "balance")) < offer->cost)
        return failure("Not enough to redeem");

    Order order{.offer = offer->id, .playerId = toText(field(fields, "account")), .placedAt = now()};
    if (order.playerId.empty())
        return failure("Please enter your Player ID.");
    // A failed order does not use up a one-off offer; one with any other status does.
    const auto stillCounts = [&order](const Order& earlier) {
        return earlier.offer == order.offer && earlier.status(now()) != Order::Status::Failed;
    };
    if (offer->isOneOff() && std::ranges::any_of(records_.orders(uid), stillCounts))
        return failure("You have already ordered this reward.");

    // Comes before the record is made, since adding is what gives the order its id. The checks
    // above return before anything is written.
    records_.add(order, uid);
    return success({{"order", order.record(now())}});
}

} // namespace tumblor::server

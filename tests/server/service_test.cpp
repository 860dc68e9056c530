/*
 * Drives the local game server through logIn() and answer(), over a database in memory, and checks
 * the JSON that comes back. The fixture logs one player in, numbers the requests itself and moves
 * the clock by hand. Accounts, orders, video counts and remembered replies carry over between the
 * calls of one test, so the order of those calls matters.
 */
#include "server/service.hpp"

#include "engine/system/clock.hpp"
#include "foundation/utils/codec.hpp"
#include "server/offers.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace tumblor::server {
namespace {

constexpr std::int64_t kDay = Order::kDay;
constexpr std::int64_t kDiamondOffer = 10201;
constexpr std::int64_t kLevelOffer = 10203;

class LocalService : public testing::Test {
protected:
    // An empty hash stands for a client that has just started and lacks the settings; a hash from
    // an earlier reply stands for one that reconnects within the same run.
    Value logIn(const std::string& knownUid = "", const std::string& hash = "",
                std::string_view device = "phone")
    {
        const Value fields = {{"info", {{"uid", knownUid}}}, {"game_settings_info", {{"hash", hash}}}};
        return service.logIn({{"data", fields}}, device)["data"];
    }

    // Takes the next number before sending, so a test that sets seq back to a remembered value
    // makes the next request repeat a number already used.
    Value ask(std::string_view type, const Value& fields = Value::object())
    {
        return service.answer(uid, {{"type", type}, {"data", fields}, {"seq", std::to_string(++seq)}});
    }

    // Starts from a request that the service accepts; the changes go on last so that they win over
    // those fields.
    Value order(std::int64_t id, const Value& changes = Value::object())
    {
        Value fields = findOffer(id)->record();
        fields.update(Value{{"balance", fields["cost"]}, {"account", "player"}});
        fields.update(changes);
        return ask("C2S_202202_duihuan", fields);
    }

    void watch(int videos, std::int64_t cut = 0)
    {
        ask("C2S_ad202202_event", {{"type", "video"}, {"requestCnt", videos}, {"cuttime", cut}});
    }

    Value listedOrders() { return ask("C2S_202202_duihuan_list")["data"]["props"][1]["orders"]; }

    static void wait(std::int64_t seconds) { engine::clock::advance(static_cast<double>(seconds)); }

    Records records{":memory:"};
    Service service{records, parseJson(R"({"debugAccount": true, "settings": {"onlineConfig": {"a": 1}}})")};
    // Logs in while the fixture is being built, so it must stay declared below records and
    // service.
    std::string uid = logIn()["uid"];
    int seq = 100'000;
};

TEST_F(LocalService, ALoginFindsTheAccountByIdOrDeviceAndCountsItsDays)
{
    // A known id wins over the device, an unknown id falls back to the device, and a device
    // without an id gets an account of its own, although the first player has just logged in from
    // it.
    EXPECT_EQ(logIn(uid, "", "another phone")["uid"], uid);
    EXPECT_EQ(logIn("from another server")["uid"], uid);
    EXPECT_NE(logIn("", "", "another phone")["uid"], uid);

    wait(kDay);
    EXPECT_EQ(logIn()["cons_active_days"], 2);
    wait(2 * kDay);
    const Value later = logIn();
    EXPECT_EQ(later["cons_active_days"], 1);
    EXPECT_EQ(later["login_days"], 3);
    EXPECT_EQ(toLong(later["now"]) - toLong(later["reg_time"]), 3 * kDay);
}

TEST_F(LocalService, SettingsGoOnlyToAClientThatLacksThem)
{
    const Value settings = logIn()["game_settings_info"];
    EXPECT_EQ(Utils::uncompress(toText(settings["zip"])), R"({"onlineConfig":{"a":1}})");
    EXPECT_EQ(logIn(uid, settings["hash"])["game_settings_info"]["zip"], "");
}

TEST_F(LocalService, OnlyVideosAreCountedAndNoMoreThanTheClientCanRead)
{
    ask("C2S_ad202103_event", {{"type", "interstitial"}, {"requestCnt", 1}, {"cuttime", 0}});
    watch(2);
    watch(-5);
    EXPECT_EQ(logIn()["video_cnt"], 2);
    watch(2'000'000'000);
    EXPECT_EQ(logIn()["video_cnt"], 32767);
}

TEST_F(LocalService, EveryGameHasOffersInAllThreeCurrenciesAndEachCanBeOrdered)
{
    EXPECT_EQ(toJson(ask("C2S_202202_game_list")["data"]["list"]), "[101,102,103,104,105,106]");
    const Value props = ask("C2S_202202_duihuan_list")["data"]["props"];
    ASSERT_EQ(props.size(), 6);
    int game = 101;
    for (const Value& entry : props) {
        std::set<std::string> currencies;
        for (const Value& card : entry["cards"]) {
            currencies.insert(toText(card["currency"]));
            const Value placed = order(card["id"])["data"]["order"];
            EXPECT_EQ(placed["type"], game);
            EXPECT_EQ(placed["cost"], card["cost"]);
        }
        EXPECT_THAT(currencies, testing::ElementsAre("ac1", "ac2", "lv"));
        ++game;
    }
    EXPECT_EQ(listedOrders().size(), props[1]["cards"].size());
}

TEST_F(LocalService, AnOrderThatDoesNotAddUpIsRefused)
{
    for (const char* changes : {R"({"id":1})", R"({"id":"x"})", R"({"type":101})", R"({"currency":"ac2"})",
                                R"({"balance":499.99})", R"({"account":""})"})
        EXPECT_TRUE(order(kDiamondOffer, parseJson(changes)).contains("err")) << changes;
    EXPECT_TRUE(listedOrders().empty());

    // The level offer cannot be ordered again while an order for it is open. With no videos
    // watched that order fails after three days, which frees the offer.
    EXPECT_TRUE(order(kLevelOffer).contains("data"));
    EXPECT_TRUE(order(kLevelOffer).contains("err"));
    wait(3 * kDay);
    EXPECT_TRUE(order(kLevelOffer).contains("data")) << "the first one has failed by now";
}

TEST_F(LocalService, AnOrderMovesOnByVideosAndTimeOrFailsWhenAStageRunsOut)
{
    struct Step {
        int videos;
        std::int64_t waited;
        std::int64_t cut;
        int status;
    };
    // Status 1 wants 5 videos within 3 days; status 2 wants 10 more within 2 days and lasts until
    // those days are over; 3 is a completed order and 10 a failed one. In the first life the fifth
    // video comes one second before the limit. In the third, 14 videos are 5 and 9, one short. A
    // cut counts as time passed, so it can complete a stage or run it out.
    const std::vector<std::vector<Step>> lives{
        {{4, 3 * kDay - 1, 0, 1}, {1, 0, 0, 2}, {10, 2 * kDay - 1, 0, 2}, {0, 1, 0, 3}, {0, 30 * kDay, 0, 3}},
        {{4, 3 * kDay, 0, 10}, {50, 0, 0, 10}},
        {{14, 2 * kDay, 0, 10}, {50, 0, 0, 10}},
        {{50, 0, 0, 2}, {0, 0, kDay, 2}, {0, 0, kDay, 3}},
        {{0, 0, 2 * kDay, 1}, {0, 0, kDay, 10}},
    };
    for (const auto& life : lives) {
        EXPECT_EQ(order(kDiamondOffer)["data"]["order"]["status"], 1);
        for (const Step& step : life) {
            watch(step.videos, step.cut);
            wait(step.waited);
            EXPECT_EQ(listedOrders()[0]["status"], step.status)
                << "life " << &life - lives.data() << ", step " << &step - life.data();
        }
    }

    order(kDiamondOffer);
    wait(100);
    watch(7);
    // Of the 7 videos 5 fill the first stage and 2 go to the second, whose tag is the time it
    // began.
    const Value record = listedOrders()[0];
    EXPECT_EQ(record["video1"], record["need1"]);
    EXPECT_EQ(record["video2"], 2);
    EXPECT_EQ(toLong(record["tag2"]) - toLong(record["tag1"]), 100);
}

TEST_F(LocalService, AResendIsAnsweredAgainButANewRunsRequestOfTheSameNumberIsApplied)
{
    const int start = seq;
    // Fetched before the order is placed, because this login has an empty hash and would make the
    // service forget its replies.
    const std::string hash = logIn()["game_settings_info"]["hash"];
    const Value first = order(kDiamondOffer);

    logIn(uid, hash);
    seq = start;
    EXPECT_EQ(order(kDiamondOffer), first);
    EXPECT_EQ(listedOrders().size(), 1);

    logIn(uid, "");
    seq = start;
    EXPECT_NE(order(kDiamondOffer), first);
    EXPECT_EQ(listedOrders().size(), 2);
}

TEST_F(LocalService, AResendOlderThanItsMemoryDoesNotOverwriteANewerValue)
{
    const int start = seq;
    // Sends one request more than the memory holds, so the reply to the first is gone when its
    // number comes again.
    for (std::size_t value = 0; value <= ReplyMemory::kCapacity; ++value)
        ask("C2S_preference", {{"key", "k"}, {"value", value}});
    seq = start;
    EXPECT_TRUE(ask("C2S_preference", {{"key", "k"}, {"value", 0}}).contains("data"));
    EXPECT_EQ(records.preferences(uid)["k"], std::to_string(ReplyMemory::kCapacity));
}

} // namespace
} // namespace tumblor::server

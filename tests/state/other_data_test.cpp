/*
 * Checks what OtherData makes of region tables, saved values, dates and server settings.
 * OtherData's state is static, so the fixture calls LocalData::init() before each test and then
 * builds a region table and a probe that counts GM_SWITCH events. A test feeds input through
 * updateGMSwitch, receiveSettings or the static fields themselves, then reads the result back from
 * those fields, the getters or the saved state.
 */
#include "state/other_data.hpp"

#include "foundation/language/word.hpp"
#include "foundation/utils/clock.hpp"
#include "support/event_probe.hpp"
#include "support/saved_state.hpp"

#include <gmock/gmock.h>

namespace tumblor {
namespace {

using testing::ElementsAre;

struct Account : testing::Test {
    Account() { LocalData::init(); }

    Value regions = parseJson(R"({
        "ID": {"local": "id-ID", "currency": "IDR", "symbol": "Rp", "types": [11, 0], "dig": 0, "rate": 15000},
        "BR": {"local": "pt-BR", "currency": "BRL", "symbol": "R$", "types": [3, 28], "dig": -1, "rate": 0},
        "XX": {"local": "xx"}
    })");
    test::EventProbe switches{EventID::GM_SWITCH};
};

TEST_F(Account, TakesItsRegionsValuesAsFarAsTheyMakeSense)
{
    OtherData::updateGMSwitch(regions, "ID");
    EXPECT_EQ(OtherData::systemCountry + OtherData::country + OtherData::giftCurrency, "IDUSIDR");
    EXPECT_EQ(Word::local, "id-ID");
    EXPECT_EQ(OtherData::getGIftName(0), "DANA");

    // The key is now present but null, and country then follows the region: BR, where the call
    // above left US.
    regions["tempCountry"] = nullptr;
    OtherData::updateGMSwitch(regions, "BR");
    EXPECT_EQ(OtherData::country + OtherData::giftCurrency, "BRBRL");
    // BR's own numbers are refused one by one and those of ID stay: 28 is a number that
    // getGIftName throws on, dig is negative and rate is zero. Its currency is still taken.
    EXPECT_THAT(OtherData::giftType, ElementsAre(11, 0));
    EXPECT_EQ(OtherData::giftDig, 0);
    EXPECT_EQ(OtherData::giftRate, 15000);
    EXPECT_EQ(switches.count, 2);
}

TEST_F(Account, DoesNotSwitchToARegionThatIsUnknownOrIncomplete)
{
    OtherData::updateGMSwitch(missing(), "ID");
    OtherData::updateGMSwitch(regions, "FR");
    // systemCountry is set even for a region that the table lacks, though no switch is announced.
    EXPECT_EQ(OtherData::systemCountry, "FR");
    EXPECT_ANY_THROW(OtherData::switchCountry("XX"));
    EXPECT_EQ(switches.count, 0);
}

TEST_F(Account, AnEmptyPayoutSlotNamesTheMethodOfItsOwnNumber)
{
    // No region has been taken here, so slot 1 gives method 1. In the first test ID had put 11
    // into slot 0, which gave DANA.
    EXPECT_EQ(OtherData::getGIftName(1), "Amazon");
    EXPECT_EQ(OtherData::getGIftNameByCard("RedeemAward"), "PayPal");
    EXPECT_EQ(OtherData::getGIftNameByCard("other"), "PayPal");
    EXPECT_EQ(OtherData::giftString(0) + OtherData::giftString(5), "pay");
    EXPECT_ANY_THROW(OtherData::getGIftName(28));
    EXPECT_ANY_THROW(OtherData::getGIftName(-1));
}

TEST_F(Account, KeepsItsIdHostAndLastVideoForTheNextRun)
{
    EXPECT_EQ(OtherData::GetLastShowReward(), 0);
    EXPECT_FALSE(OtherData::nextURL());
    OtherData::updateUid("u1");
    // An empty id must not overwrite the one already stored.
    OtherData::updateUid("");
    OtherData::nextURL("wss://example.org");
    OtherData::UpdateLastShowReward();

    // Emptying the fields in memory makes the getters go to the saves; -1 stands for a time not
    // loaded yet.
    OtherData::userid.clear();
    OtherData::lastShowReward = -1;
    EXPECT_EQ(OtherData::getUid(), "u1");
    EXPECT_EQ(OtherData::GetLastShowReward(), Utils::localSeconds());
    EXPECT_EQ(test::savedState()["OtherData"]["nextURL"], "wss://example.org");
    LocalSave::clear();
    EXPECT_EQ(OtherData::getUid(), "u1");
}

TEST_F(Account, IsNewForADayFromTheSecondAfterItsRegistration)
{
    // Both ends are excluded: an age of 0 or of 86400 seconds is not new, 1 and 86399 are.
    for (const auto& [age, isNew] : {std::pair(0, false), {1, true}, {86399, true}, {86400, false}}) {
        OtherData::reg_time = Utils::currentSecond() - age;
        EXPECT_EQ(OtherData::is24HoursNew(), isNew) << age;
    }
}

TEST_F(Account, IsAskedForARatingLaterAfterEachRefusal)
{
    test::receiveSettings(R"({"Rating_Config": [3, 0, 8]})");
    // The number of refusals picks the entry: none gives 3 videos, one meets the 0 and gives 15,
    // two give 8. Nine is past the end and stays with the last entry.
    for (const auto& [refusals, videos] : {std::pair(0, 3), {1, 15}, {2, 8}, {9, 8}}) {
        OtherData::setInfoToInt("rating_interval", refusals);
        EXPECT_EQ(OtherData::videosBeforeRating(), videos);
    }
}

TEST_F(Account, ASettingThatCannotBeReadKeepsWhatWasThereAndTheOthersStillApply)
{
    const Value before = {OtherData::SIGN_CONFIG, OtherData::Rating_Config, OtherData::BottleGift};
    const OtherData::Texts contract = OtherData::contract;
    test::receiveSettings(R"({"SIGN_CONFIG": 1, "Rating_Config": 5, "contract": [1], "BottleGift": "x"})");
    EXPECT_EQ(Value({OtherData::SIGN_CONFIG, OtherData::Rating_Config, OtherData::BottleGift}), before);
    EXPECT_EQ(OtherData::contract, contract);

    // The empty SIGN_CONFIG is refused while the other three are taken, so one bad setting does
    // not stop those after it.
    test::receiveSettings(R"({"SIGN_CONFIG": {}, "Rating_Config": [3], "contract": {"url": "there"},
                              "BottleGift": {"enable": false}})");
    EXPECT_EQ(OtherData::SIGN_CONFIG, before[0]);
    EXPECT_EQ(OtherData::Rating_Config, Value::array({3}));
    EXPECT_EQ(OtherData::contract.at("url"), "there");
    EXPECT_EQ(OtherData::BottleGift, Value({{"enable", false}}));
}

TEST_F(Account, TheSignInCalendarStartsOverAfterAWeekOrAMissedDay)
{
    std::vector<int> awards;
    // The full week pays 5, 200, 15, 500, 20, 1000, 50. The gap of 2 days cuts the first run after
    // 200 and starts again at 5; seven days later the calendar has run out and pays 5 once more.
    for (const int gap : {1, 1, 2, 1, 1, 1, 1, 1, 1, 1}) {
        OtherData::login_time += gap * std::int64_t{86400};
        OtherData().clearYesterdayData();
        awards.push_back(OtherData::GetTodayAward()["num"]);
        OtherData::SignInToday();
        // Signing in twice on one day must move the calendar on by one day, not two.
        OtherData::SignInToday();
    }
    EXPECT_THAT(awards, ElementsAre(5, 200, 5, 200, 15, 500, 20, 1000, 50, 5));
}

} // namespace
} // namespace tumblor

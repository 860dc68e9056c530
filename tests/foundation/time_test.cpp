/*
 * Drives delays, the server clock, dates and countdown texts with a simulated clock, so no case
 * really waits. DelayedProcess holds at most one pending delay and reports its end, elapsed or
 * cancelled, to a callback. Moving the clock and running the timers are separate steps, which lets
 * a case look at the moment between them. The date case changes the time zone of the process.
 */
#include "engine/system/clock.hpp"
#include "engine/system/timers.hpp"
#include "foundation/delayed_process.hpp"
#include "foundation/time_count.hpp"
#include "foundation/utils/clock.hpp"
#include "support/captured_log.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tumblor {
namespace {

using test::runSeconds;

// The holder is optional so that a case can destroy it while a delay is pending. The ends are
// collected in the order in which they are reported.
struct Delay : testing::Test {
    /// Arms the holder; the end is noted as the tag and "+" when it elapsed, or "-".
    void arm(int milliseconds, const char* tag)
    {
        const auto note = [this](const DelayedProcess::Result& result) {
            // An exception comes with each failure and never with a success.
            EXPECT_NE(result.IsSuccess, result.ex.has_value());
            ends += result.request + (result.IsSuccess ? '+' : '-');
        };
        holder->SetTimeout(milliseconds, note, {.request = tag});
    }

    std::optional<DelayedProcess> holder{std::in_place};
    std::string ends;
};

TEST_F(Delay, ArmingAgainCancelsAtOnceAndEachCallbackRunsOnce)
{
    holder->Cancel();
    arm(100, "a");
    arm(1000, "b");
    // The new delay cancels the old one inside SetTimeout, before any time has passed.
    EXPECT_EQ(ends, "a-");
    runSeconds(0.95);
    EXPECT_EQ(ends, "a-");
    runSeconds(0.05);
    holder->Cancel();
    EXPECT_EQ(ends, "a-b+");
}

TEST_F(Delay, ZeroElapsesAtOnceNegativeFailsAndMinusOneWaits)
{
    // Zero and -2 are settled before arm returns, while -1 has no end of its own and waits to be
    // cancelled.
    arm(0, "a");
    arm(-2, "b");
    arm(-1, "c");
    EXPECT_EQ(ends, "a+b-");
    runSeconds(10);
    EXPECT_EQ(ends, "a+b-");
    holder->Cancel();
    holder->Cancel();
    EXPECT_EQ(ends, "a+b-c-");
}

TEST_F(Delay, ThatHasRunOutCanNoLongerBeCancelled)
{
    arm(100, "a");
    engine::clock::advance(0.2);
    // The first delay is past its time, though its timer hasn't run. Arming again therefore
    // doesn't cancel it, and it still reports success when the timers run.
    arm(100, "b");
    EXPECT_EQ(ends, "");
    engine::timers::run();
    EXPECT_EQ(ends, "a+");
}

TEST_F(Delay, GoesWithItsHolderUnlessItNeverHadOne)
{
    arm(100, "a");
    Utils::delayRun(100, "", [this] { ends += "ran"; });
    // The holder takes its delay with it without a report, so there is no "a-". The delay started
    // by delayRun belongs to no holder and still runs.
    holder.reset();
    runSeconds(1);
    EXPECT_EQ(ends, "ran");
}

TEST_F(Delay, ACallbackThatThrowsDoesNotStopWhoeverCancelledIt)
{
    const test::CapturedLog log;
    holder->SetTimeout(100, [](const auto&) { throw std::runtime_error("broken callback"); });
    // Arming cancels the throwing delay. Its exception is logged and must not keep the new one
    // from being armed.
    arm(0, "a");
    EXPECT_EQ(ends, "a+");
    EXPECT_TRUE(log.has("broken callback"));
}

TEST(ServerClock, KeepsTheOffsetOfTheLastHeartbeat)
{
    const std::int64_t start = engine::clock::unixMillis();
    EXPECT_EQ(Utils::currentTime(), start);
    Utils::updateHeartTime(start + 60'999);
    engine::clock::advance(2);
    // The offset of 60.999 seconds and the 2 that passed make 62.999, which is cut to 62 and not
    // rounded up.
    EXPECT_EQ(Utils::currentSecond(), start / 1000 + 62);
    EXPECT_EQ(Utils::GetTimeStamp(), std::to_string(start + 2000));
    // A heartbeat time of zero brings back the device's own time.
    Utils::updateHeartTime(0);
    EXPECT_EQ(Utils::currentTime(), start + 2000);
}

TEST(Dates, AreLocalWithoutSummerTime)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    constexpr std::int64_t kJuly1st2022At2230Utc = 1'656'714'600;
    // Summer time would make this 00:30 on the next day; only the standard hour is added. The next
    // line is 1800 seconds later, which is local midnight.
    EXPECT_EQ(Utils::formatLongDate(kJuly1st2022At2230Utc), "07.01 23:30:00");
    EXPECT_EQ(Utils::formatShortDate(kJuly1st2022At2230Utc + 1800), "2022.07.02");
    EXPECT_EQ(Utils::Date2Int(0), "20240305");
    EXPECT_EQ(Utils::localSeconds(), Utils::currentSecond() + 3600);
}

TEST(Countdown, HasHoursMinutesAndSeconds)
{
    // Halves go to the even second: 59.5 becomes 60 and carries into the minutes, while 58.5
    // becomes 58. Hours run past 24, and a negative time shows as zero.
    const std::pair<double, const char*> cases[] = {
        {3725, "01:02:05"}, {59.5, "00:01:00"}, {58.5, "00:00:58"}, {360000, "100:00:00"}, {-5, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeCount::timerZone(seconds), text);
}

} // namespace
} // namespace tumblor

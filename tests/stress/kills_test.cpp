/*
 * Kills the running game at random moments and checks that the next start has lost nothing the
 * player had seen. The parent forks a child for each round; the child logs in, plays and records
 * each frame's level, coins and diamonds in a Witness in shared memory. The parent polls the frame
 * count there, sends SIGKILL and goes on to the next round. Every later life is checked against
 * the same Witness, and the last one runs in the parent itself.
 */
#include "engine/system/random.hpp"
#include "server/local_server.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "state/redeem_award.hpp"
#include "stress/player.hpp"
#include "support/journey.hpp"
#include "support/stress.hpp"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace tumblor::test {
namespace {

/// What the player has seen, in memory that outlives a killed process. Nothing is spent, so it only grows.
struct Witness {
    std::atomic<int> level;
    std::atomic<int> coins;
    std::atomic<double> diamonds;
    std::atomic<std::size_t> account; ///< a hash of its id
    std::atomic<int> frames;          ///< of the latest life
    std::atomic<int> logins;
};

class Kills : public Journey {
protected:
    void SetUp() override
    {
        // Shared and anonymous, so that the children forked later write to the very pages the
        // parent reads. With a private mapping their writes would stay in their own copies.
        void* shared =
            mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        seen = new (shared) Witness{};
    }

    /// Starts the game and waits for its login. From the load on, each frame is held against the witness.
    void restart()
    {
        // Testifying before the frame catches a loaded state that is already behind the witness;
        // testifying after it records what the frame brought. A frame that throws is not counted.
        launch().runFrame = [this](double seconds) {
            testify();
            engine::scene::runFrame(seconds);
            testify();
            ++seen->frames;
        };
        game().until("gameObj");
        const std::size_t account = std::hash<std::string>()(OtherData::getUid());
        // Zero means that nobody has logged in yet, so the first login sets the account and later
        // ones must match it.
        const std::size_t before = seen->account.exchange(account);
        EXPECT_TRUE(before == 0 || before == account) << "logged in to another account";
        ++seen->logins;
    }

    /// Plays in another process, and kills that some microseconds after it has run so many frames.
    void liveAndDie(unsigned seed, int frames, int microseconds)
    {
        // Must come before the fork: a count left from the last life would end the parent's wait
        // at once.
        seen->frames = 0;
        // The child inherits unwritten output buffers and would print their contents a second
        // time.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            playUntilKilled(seed);

        int status = 0;
        while (seen->frames < frames) {
            // Zero means that the child is still running. Without this check a child that ended
            // early would leave the parent waiting for ever. When frames is 0 the loop is skipped,
            // and the kill can come while the game is still starting.
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        kill(child, SIGKILL);
        // Reaps the child, and the status tells a kill from a child that had just ended by itself
        // through _exit.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

    Witness* seen = nullptr;

private:
    void testify()
    {
        // Compare first and store afterwards; the other way round each value would be held against
        // itself.
        if (GameData::Level() < seen->level || RedeemAward::getCurrentCoin() < seen->coins ||
            RedeemAward::getCurrentDiamond() < seen->diamonds)
            throw std::logic_error(fmt::format("level {}, {} coins and {} diamonds have become {}, {} and {}",
                                               seen->level.load(), seen->coins.load(), seen->diamonds.load(),
                                               GameData::Level(), RedeemAward::getCurrentCoin(),
                                               RedeemAward::getCurrentDiamond()));
        if (!log().errors().empty())
            throw std::logic_error("logged: " + log().errors().front());
        seen->level = GameData::Level();
        seen->coins = RedeemAward::getCurrentCoin();
        seen->diamonds = RedeemAward::getCurrentDiamond();
    }

    [[noreturn]] void playUntilKilled(unsigned seed)
    {
        // The loop below ends only on a failure, so without this a child would play on after its
        // parent had died.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An exception must not leave this method, or the child would unwind into its copy of the
        // test runner and go on with the tests there.
        try {
            restart();
            engine::random::seed(seed);
            for (Player player(game(), seed); !HasFailure(); player.playOn())
                player.getBackToPlaying();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        // _exit runs no destructors or exit handlers of the parent's copied state, but it does not
        // flush either, so the failure message has to be written out first.
        std::fflush(nullptr);
        _exit(EXIT_FAILURE);
    }
};

/// A round is one kill.
TEST_F(Kills, EveryRestartLogsInWithAllThatThePlayerHadSeen)
{
    /// How far into a life its kill may come: frames, and then microseconds.
    struct Span {
        int frames;
        int microseconds;
    };
    constexpr Span kOpeningTheSaves{0, 30'000};
    constexpr Span kLoggingIn{60, 1000};
    constexpr Span kPlaying{2000, 1000};
    constexpr Span kSpans[] = {kOpeningTheSaves, kLoggingIn, kPlaying, kPlaying, kPlaying};

    std::mt19937 dice(stressSeed());
    const auto upTo = [&dice](int most) { return std::uniform_int_distribution(0, most)(dice); };
    const int kills = stressRounds(20);
    for (int round = 0; round < kills; ++round) {
        // The spans take turns, so of 20 rounds 4 are killed while opening the saves, 4 around the
        // login and 12 in play.
        const Span span = kSpans[round % std::size(kSpans)];
        const int frames = upTo(span.frames);
        const int microseconds = upTo(span.microseconds);
        ASSERT_NO_FATAL_FAILURE(liveAndDie(dice(), frames, microseconds)) << "in round " << round;
    }

    // The last kill needs a restart of its own to be checked. The parent launches no game before
    // this point, so no child is forked from a running one.
    restart();
    // Had no life got as far as playing, the witness would hold zeros and every comparison would
    // have passed without meaning.
    EXPECT_GT(seen->level, 0);
    EXPECT_GT(seen->diamonds, 0);
    fmt::print("{} kills, {} logins; level {}, {} coins, {} diamonds\n", kills, seen->logins.load(),
               seen->level.load(), seen->coins.load(), seen->diamonds.load());
}

} // namespace
} // namespace tumblor::test

#include "desktop/app.hpp"
#include "desktop/folder_lock.hpp"

#include "state/redeem_award.hpp"
#include "support/journey.hpp"
#include "support/temp_folder.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

namespace tumblor::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A config file that cannot work stops the start with one line that names the file and quotes none of it.
TEST(AppStart, ABadConfigFileIsOneClearLine)
{
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        std::string text, complaint;
    } cases[] = {
        {R"({"version": {"appSecret": "hush")", "is not valid JSON"},
        {R"({"sdk": )" + deep + "}", "nests too deeply"},
        {R"({"sdk": {"deeper": )" + deep + "}}", "nests too deeply"},
        {R"({"sdk": {"rewardSwitch": "hush"}})", "should be a JSON boolean"},
    };

    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "config.json";
    for (const auto& [text, complaint] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        std::ofstream(file) << text;
        try {
            const App app({.data = folder.path() / "data", .config = file});
            ADD_FAILURE() << "the config was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string()), HasSubstr(complaint),
                                            Not(HasSubstr("hush")), Not(HasSubstr("\n"))));
        }
    }
}

/// What a start in the folder is refused with; empty when it goes on.
std::string refusalIn(const std::filesystem::path& folder)
{
    try {
        const App app({.data = folder});
        return "";
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
}

auto isTheUsualLineFor(const std::filesystem::path& folder)
{
    return AllOf(testing::StartsWith("cannot use the data folder " + folder.string() + ": "),
                 Not(HasSubstr("\n")));
}

// Nothing but a plain file of the folder's own can hold the lock, and none of them makes the start wait.
TEST(AppStart, ALockThatIsNoPlainFileIsTurnedAway)
{
    const TempFolder folder;
    const std::filesystem::path elsewhere = folder.path() / "elsewhere", lock = "tumblor.lock";
    std::filesystem::create_directory(elsewhere);
    std::ofstream(elsewhere / "file");
    const struct {
        const char* what;
        void (*make)(const std::filesystem::path& lock, const std::filesystem::path& elsewhere);
    } cases[] = {
        {"a folder", [](const auto& lock, const auto&) { std::filesystem::create_directory(lock); }},
        {"a link to a file elsewhere",
         [](const auto& lock, const auto& elsewhere) {
             std::filesystem::create_symlink(elsewhere / "file", lock);
         }},
        {"a link to nothing",
         [](const auto& lock, const auto& elsewhere) {
             std::filesystem::create_symlink(elsewhere / "new", lock);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const std::filesystem::path data = folder.path() / what;
        std::filesystem::create_directory(data);
        make(data / lock, elsewhere);
        EXPECT_THAT(refusalIn(data), isTheUsualLineFor(data));
    }
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "new"));
}

TEST(AppStart, ALockThatIsAPipeIsTurnedAwayWithoutWaitingForAWriter)
{
    const TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "tumblor.lock";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::fflush(nullptr);
    const pid_t start = fork();
    ASSERT_GE(start, 0);
    if (start == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        _exit(testing::Matches(isTheUsualLineFor(folder.path()))(refusalIn(folder.path())) ? 0 : 1);
    }

    // A start that opened the pipe to read waits there for a writer. Being that writer sets it free, so that
    // this test ends either way, and only a start that was refused passes.
    int status = -1;
    while (waitpid(start, &status, WNOHANG) == 0) {
        if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
            waitpid(start, &status, 0);
            close(writer);
            break;
        }
        std::this_thread::yield();
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start was not turned away";
}

// The folder is made before the lock is taken, but may be gone by then, taken away by somebody else.
TEST(AppStart, AFolderThatIsGoneWhenTheLockIsTakenIsTurnedAway)
{
    const TempFolder folder;
    const std::filesystem::path gone = folder.path() / "gone";
    try {
        const FolderLock lock(gone);
        ADD_FAILURE() << "the lock was taken";
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), isTheUsualLineFor(gone));
    }
}

// A start that is refused leaves the folder as it found it, without a lock that nobody holds.
TEST(AppStart, ARefusedStartLeavesNoLockBehind)
{
    const TempFolder folder;
    std::filesystem::create_directory(folder.path() / "preferences.db");
    EXPECT_THAT(refusalIn(folder.path()), HasSubstr("preferences.db"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

/// One copy of the game plays from a data folder at a time, so that none saves over what another has won.
class DataFolder : public Journey {
protected:
    static constexpr const char* kQuiet = R"({"sdk": {"rewardSwitch": false}})";

    /// Numbers sent from one process to the other.
    class Line {
    public:
        Line() { EXPECT_EQ(pipe(ends_), 0); }
        ~Line()
        {
            close(ends_[0]);
            close(ends_[1]);
        }
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;

        /// Each process keeps the end that it uses, so that a reader hears it when the writer is gone.
        void sending() { close(std::exchange(ends_[0], -1)); }
        void receiving() { close(std::exchange(ends_[1], -1)); }

        void send(int number) const { EXPECT_EQ(write(ends_[1], &number, sizeof number), sizeof number); }
        /// -1 when the other process has gone without a word.
        int receive() const
        {
            int number = -1;
            return read(ends_[0], &number, sizeof number) == sizeof number ? number : -1;
        }

    private:
        int ends_[2] = {-1, -1};
    };

    /// Starts another copy of the game, in a process of its own, and answers its exit status.
    int secondCopy()
    {
        std::fflush(nullptr);
        const pid_t copy = fork();
        if (copy == 0) {
            try {
                launch(kQuiet);
            } catch (const std::runtime_error& refusal) {
                const std::string_view line = refusal.what();
                _exit(line.find("another copy") != line.npos && line.find('\n') == line.npos ? 0 : 2);
            }
            _exit(1);
        }
        int status = -1;
        waitpid(copy, &status, 0);
        return status;
    }
};

TEST_F(DataFolder, IsRefusedToASecondCopyAndFreedByTheKillOfTheFirst)
{
    Line coins, goOn;
    std::fflush(nullptr);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        coins.sending();
        goOn.receiving();
        start(kQuiet).play(4);
        coins.send(RedeemAward::getCurrentCoin());
        if (goOn.receive() == 0) {
            game().play(4);
            coins.send(RedeemAward::getCurrentCoin());
            goOn.receive();
        }
        std::fflush(nullptr);
        _exit(1);
    }
    coins.receiving();
    goOn.sending();

    const int before = coins.receive();
    ASSERT_GE(before, 0) << "the first copy did not play";
    EXPECT_EQ(secondCopy(), 0) << "the second copy was not refused with one line";
    goOn.send(0);
    const int after = coins.receive();
    EXPECT_GT(after, before);
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);

    start(kQuiet);
    EXPECT_EQ(RedeemAward::getCurrentCoin(), after);
}

} // namespace
} // namespace tumblor::test

#include "desktop/app.hpp"

#include "state/redeem_award.hpp"
#include "support/journey.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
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

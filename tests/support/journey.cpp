/*
 * Runs the app on a temporary folder and compares the captured errors with the expected ones when
 * the test ends. An earlier run takes place in a forked child, which leaves its traces in that
 * folder and reports failure through its exit status.
 */
#include "support/journey.hpp"

#include "net/net_work_ctrl.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace tumblor::test {

Driver& Journey::launch(std::string_view config)
{
    const Options options{
        .data = folder_.path() / "data", .config = folder_.path() / "config.json", .seed = 1};
    // The unnamed stream closes with this statement, so the config is written out before the
    // driver is built.
    std::ofstream(options.config) << config;
    return driver_.emplace(options);
}

Driver& Journey::start(std::string_view config)
{
    launch(config).until("gameObj");
    return game();
}

void Journey::earlierRun(const std::function<void()>& steps)
{
    ASSERT_FALSE(driver_) << "an earlier run has to come before this process starts the app";
    // Otherwise the child would inherit buffered output and print it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EXPECT_NO_THROW(steps());
        checkLog();
        std::fflush(nullptr);
        // No destructors or exit handlers run here, hence the log check and the flush by hand just
        // before.
        _exit(HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the earlier run failed";
}

void Journey::tap(std::string_view path)
{
    game().tap(path);
    game().step(0.3);
}

void Journey::awaitReplies(double patienceSeconds)
{
    game().until([] { return NetWorkCtrl::Instance().unanswered() == 0; }, "the server's replies",
                 patienceSeconds);
}

void Journey::TearDown()
{
    checkLog();
}

void Journey::checkLog() const
{
    for (const std::string& error : log_.errors()) {
        const auto explains = [&](const std::string& text) { return error.find(text) != error.npos; };
        if (std::ranges::none_of(expectedErrors_, explains))
            ADD_FAILURE() << "logged: " << error;
    }
}

} // namespace tumblor::test

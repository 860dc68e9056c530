#pragma once

#include "drive/driver.hpp"
#include "support/captured_log.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace tumblor::test {

/// The fixture of tests that play the whole game on a data folder of their own. Any error that is logged
/// fails the test, unless it was expected.
///
///     earlierRun([&] { start(); game().tap("ShopPanel"); });
///     start(R"({"sdk": {"videoReady": false}})");
class Journey : public testing::Test {
protected:
    /// Starts the app, with the JSON text `config` over the default one, and waits through the loading
    /// screen.
    Driver& start(std::string_view config = "{}");
    /// Starts the app and stays on the loading screen, before its first frame.
    Driver& launch(std::string_view config = "{}");
    Driver& game() { return driver_.value(); }

    /// Plays `steps`, which start the app, in another process on the same data folder, and then ends that
    /// process as a kill would. Call it before this process starts the app. Variables that the steps set do
    /// not come back.
    void earlierRun(const std::function<void()>& steps);

    /// Taps, and lets the panel that this opens or closes come or go.
    void tap(std::string_view path);

    /// Runs until the server has answered every request. An earlier run that ends sooner may leave an older
    /// state on the server, which a player with an empty balance gets back at the next login.
    void awaitReplies(double patienceSeconds = Driver::kPatienceSeconds);

    /// Lets errors that hold this text pass.
    void expectError(std::string text) { expectedErrors_.push_back(std::move(text)); }
    const CapturedLog& log() const { return log_; }

    void TearDown() override;

private:
    void checkLog() const;

    TempFolder folder_;
    CapturedLog log_;
    std::vector<std::string> expectedErrors_;
    std::optional<Driver> driver_;
};

} // namespace tumblor::test

#pragma once

#include "desktop/stand_in.hpp"
#include "engine/scene/scene.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>

#include <map>

namespace tumblor::test {

/// Both plugins as one that notes its calls and answers as the test tells it to.
class RecordedPlugins : public testing::Test, public engine::java::Runtime, public StandIn {
protected:
    using Lines = std::vector<std::string>;

    /// By method name; any other method gives a neutral answer.
    std::map<std::string, engine::java::Datum, std::less<>> answers;

    /// The calls since this was last asked, without the plain-build queries.
    Lines calls() { return std::exchange(calls_, {}); }

    /// Delivers a message of the SDK plugin.
    static void send(const std::string& method, const std::string& text = "game")
    {
        engine::scene::sendMessage("AppsFlyerCallbackManager", method, text);
        runFrames(1);
    }

private:
    std::unique_ptr<engine::java::Handle> openClass(std::string_view) override { return open(); }
    std::unique_ptr<engine::java::Handle> newObject(std::string_view) override { return open(); }

    Answer answer(const Call& call) override
    {
        if (call.method != "isWhite")
            calls_.push_back(call.describe());
        const auto found = answers.find(call.method);
        return found == answers.end() ? Answer() : found->second;
    }

    Lines calls_;
    engine::java::Installation installation_{*this};
};

} // namespace tumblor::test

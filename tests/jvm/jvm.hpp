#pragma once

#include "engine/system/jni_runtime.hpp"

#include <gmock/gmock.h>

namespace tumblor::test {

/// Runs a test against a real Java virtual machine that has the classes under java/.
class Jvm : public testing::Test {
protected:
    Jvm();

    /// Calls a method of testing.Calls.
    template <class Result = void, class... Arguments>
    static Result ask(std::string_view method, const Arguments&... arguments)
    {
        return engine::java::openClass("testing.Calls")->call<Result>(method, arguments...);
    }

    /// The plugin methods that have run since this was last asked.
    static std::string calls() { return ask<engine::java::Text>("take").value(); }

private:
    engine::java::JniRuntime runtime_;
    engine::java::Installation installation_{runtime_};
};

} // namespace tumblor::test

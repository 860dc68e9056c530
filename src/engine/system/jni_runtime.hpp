#pragma once

#include "engine/system/java.hpp"

#include <jni.h>

namespace engine::java {

/// Java as a phone has it: a virtual machine reached through the Java Native Interface. A thread is attached
/// at its first call and detached when it ends.
class JniRuntime : public Runtime {
public:
    /// Make it on a thread that Java started: only there is the loader of the app's own classes to be had.
    explicit JniRuntime(JavaVM& machine);
    ~JniRuntime() override;
    JniRuntime(const JniRuntime&) = delete;
    JniRuntime& operator=(const JniRuntime&) = delete;

    std::unique_ptr<Handle> openClass(std::string_view name) override;
    std::unique_ptr<Handle> newObject(std::string_view className) override;

    /// Implements the class's `static native void sendMessage(String object, String method, String text)`,
    /// through which a plugin, from any thread, reaches a named scene object.
    void acceptMessagesFrom(std::string_view className);

private:
    JavaVM& machine_;
    jobject classLoader_;
};

} // namespace engine::java

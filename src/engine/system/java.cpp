/*
 * Sends class lookups to the runtime installed last, kept in one atomic pointer that the threads
 * share.
 */
#include "engine/system/java.hpp"

#include <atomic>

namespace engine::java {
namespace {

std::atomic<Runtime*> installed = nullptr;

Runtime& runtimeFor(std::string_view className)
{
    Runtime* runtime = installed;
    if (!runtime)
        throw Error("no Java runtime to find " + std::string(className) + " in");
    return *runtime;
}

} // namespace

Installation::Installation(Runtime& runtime) : previous_(installed.exchange(&runtime)) {}

Installation::~Installation()
{
    // Puts back what this installation replaced, so nested ones must end in reverse order. The
    // runtime is not owned and has to outlive its installation.
    installed = previous_;
}

std::unique_ptr<Handle> openClass(std::string_view name)
{
    return runtimeFor(name).openClass(name);
}

std::unique_ptr<Handle> newObject(std::string_view className)
{
    return runtimeFor(className).newObject(className);
}

} // namespace engine::java

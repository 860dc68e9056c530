#include "desktop/plugins.hpp"

#include "platform/native_interface.hpp"
#include "platform/sdk/api_game2android.hpp"

namespace tumblor {

using namespace engine;

namespace {

java::Error noSuchClass(std::string_view name)
{
    return java::Error("the desktop has no class " + std::string(name));
}

} // namespace

DesktopPlugins::DesktopPlugins(const Value& config, Desktop desktop)
    : sdk(field(config, "sdk")), utility(config, desktop)
{
}

std::unique_ptr<java::Handle> DesktopPlugins::openClass(std::string_view name)
{
    if (name == kSdkPluginClass)
        return sdk.open();
    if (name == NativeInterface::kClassName)
        return utility.open();
    throw noSuchClass(name);
}

std::unique_ptr<java::Handle> DesktopPlugins::newObject(std::string_view className)
{
    throw noSuchClass(className);
}

} // namespace tumblor

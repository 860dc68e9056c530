/*
 * Sets up the receiver for plugin messages, reports versions as events and stores two listeners.
 * None of these methods is virtual, so the implementations share them.
 */
#include "platform/sdk/apps_flyer_base.hpp"

#include "engine/system/log.hpp"
#include "platform/sdk/callback_base.hpp"

#include <nlohmann/json.hpp>

namespace tumblor {
namespace {

constexpr std::string_view kLibraryName = "tumblor_sdk_client";
constexpr std::string_view kEngineName = "tumblor_engine";
constexpr std::string_view kEngineVersion = "1.0.0";

} // namespace

void AppsFlyerBase::initCallbackManager()
{
    engine::log::info("InitCallbackManager");
    engine::log::info(std::string("PluginSDK-version-").append(PLUGIN_SDK_VERSION));
    AppsFlyerCallbackBase::initCallback();
}

void AppsFlyerBase::logVersion()
{
    // Goes through the virtual logEventNormal, so the implementation decides where both reports
    // end up: the plugin or the log. They share one event name and are told apart by the name
    // field.
    logEventNormal("plovint_lib_ver", {{"name", kLibraryName}, {"value", PLUGIN_SDK_VERSION}}, false);
    logEventNormal("plovint_lib_ver", {{"name", kEngineName}, {"value", kEngineVersion}}, false);
}

void AppsFlyerBase::setAppsFlyerRevenueListener(const Shared<AppsFlyerRevenueListener>& listener)
{
    Manager::appsFlyerRevenueListener = listener;
}

void AppsFlyerBase::setAppsFlyerLtvListener(const Shared<AppsFlyerLtvListener>& listener)
{
    Manager::setAppsFlyerLtvListener(listener);
}

} // namespace tumblor

/*
 * Connects the scene and the log to the SDK. The receiver component looks up each message in the
 * callback manager's table and runs the handler found there. While the first receiver lives, its
 * log listener sorts lines by type and passes errors and exceptions to the SDK's reportError. The
 * static instance pointer decides which receiver stays.
 */
#include "platform/sdk/callback_base.hpp"

#include "engine/scene/scene.hpp"
#include "platform/sdk/apps_flyer_sdk.hpp"

#include <fmt/core.h>

namespace tumblor {

using namespace engine;

namespace {

void forwardLogLine(log::Level level, std::string_view text)
{
    using enum AppsFlyerCallbackBase::LogType;
    auto type = level == log::Level::Error ? Error : Other;
    if (type == Error && text.starts_with(log::kExceptionPrefix)) {
        type = Exception;
        text.remove_prefix(log::kExceptionPrefix.size());
    }
    AppsFlyerCallbackBase::onLogReceivedCallback(text, "", type);
}

} // namespace

void AppsFlyerCallbackBase::initCallback()
{
    const AppsFlyerApiAndroid2Game& receiver = AppsFlyerApiAndroid2Game::getCallbackComponent();
    if (instance != &receiver)
        log::warning(receiver.object().name + " is there twice; remove the second receiver from the scene");
}

void AppsFlyerCallbackBase::onCreate()
{
    // A second receiver destroys its object before it installs a forwarder, so an error is not
    // reported twice.
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    forwarder_.emplace(forwardLogLine);
}

void AppsFlyerCallbackBase::onDestroy()
{
    // A duplicate must not clear the pointer to the receiver that stays.
    if (instance == this)
        instance = nullptr;
    forwarder_.reset();
}

void AppsFlyerCallbackBase::onLogReceivedCallback(std::string_view condition, std::string_view stackTrace,
                                                  LogType type)
{
    // An error raised by the report itself would otherwise be reported in turn, without end.
    thread_local bool reporting = false;
    // Reads Instance directly, because getInstance would create the SDK just to report a log line.
    AppsFlyerSDK* sdk = AppsFlyerSDK::Instance;
    if (!sdk || type == LogType::Other || reporting)
        return;

    const std::string_view title = type == LogType::Error ? "ERROR" : "EXCEPTION";
    // The flag is per thread, so a report on one thread does not silence errors on another.
    reporting = true;
    log::guarded([&] {
        sdk->reportError(fmt::format("{}: {}\n{}|->EndReportError", title, condition, stackTrace), title);
    });
    reporting = false;
}

AppsFlyerApiAndroid2Game& AppsFlyerApiAndroid2Game::getCallbackComponent()
{
    return scene::create(CLASS_NAME).add<AppsFlyerApiAndroid2Game>();
}

bool AppsFlyerApiAndroid2Game::onMessage(std::string_view method, const std::string& text)
{
    for (const auto& [name, handler] : AppsFlyerCallbackManager::messages()) {
        if (name == method) {
            handler(name, text);
            return true;
        }
    }
    return false;
}

} // namespace tumblor

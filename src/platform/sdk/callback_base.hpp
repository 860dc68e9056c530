#pragma once

#include "engine/scene/component.hpp"
#include "engine/system/log.hpp"

namespace tumblor {

/// The scene's one receiver of the SDK's messages. It also forwards the log's errors to the plugin.
class AppsFlyerCallbackBase : public engine::Component {
public:
    enum class LogType { Error, Exception, Other };

    static inline AppsFlyerCallbackBase* instance = nullptr;

    /// Puts the plugin's receiver into the scene.
    static void initCallback();

    /// Runs on the thread that logged.
    static void onLogReceivedCallback(std::string_view condition, std::string_view stackTrace, LogType type);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    std::optional<engine::log::Listener> forwarder_;
};

/// Hands each message of the plugin to the callback manager.
class AppsFlyerApiAndroid2Game : public AppsFlyerCallbackBase {
public:
    /// The name of the scene object that the plugin addresses.
    static constexpr const char* CLASS_NAME = "AppsFlyerCallbackManager";

    /// Makes such an object, with a receiver on it.
    static AppsFlyerApiAndroid2Game& getCallbackComponent();

protected:
    bool onMessage(std::string_view method, const std::string& text) override;
};

} // namespace tumblor

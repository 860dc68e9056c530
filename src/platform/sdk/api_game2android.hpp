#pragma once

#include "engine/system/java.hpp"

namespace tumblor {

constexpr std::string_view kSdkPluginClass = "com.appsflyer.plugin.AppsFlyerPlugin";

struct ClientCacheData {
    engine::java::Text attributionAdjust = "";
};

/// The bridge to the SDK plugin: one static Java call per operation, each through a class handle of its own.
class AppsFlyerApiGame2Android {
public:
    static const AppsFlyerApiGame2Android instance;
    static ClientCacheData clientCacheData;

    std::string_view ANDROID_CLASS_NAME = kSdkPluginClass;

    /// Any thread may call this.
    template <class Result = void, class... Arguments>
    Result call(std::string_view method, const Arguments&... arguments) const
    {
        return engine::java::openClass(ANDROID_CLASS_NAME)->call<Result>(method, arguments...);
    }

    void init(std::string_view sdkVersion) const;

    /// Asks the plugin until it has answered something other than the empty text.
    engine::java::Text getAttribution() const;
};

} // namespace tumblor

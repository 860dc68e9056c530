#pragma once

#include "platform/sdk/apps_flyer_android.hpp"

#include <atomic>

namespace tumblor {

/// The one SDK. It is made at its first use and never destroyed, as any thread may report an error through
/// it.
class AppsFlyerSDK : public AppsFlyerAndroid {
public:
    static std::atomic<AppsFlyerSDK*> Instance;

    static AppsFlyerSDK& getInstance();
    static bool isCreated() { return Instance != nullptr; }
};

} // namespace tumblor

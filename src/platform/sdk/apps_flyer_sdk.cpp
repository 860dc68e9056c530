/*
 * Creates the SDK object on the first call to getInstance, and runs initCallbackManager before the
 * new object becomes visible through Instance.
 */
#include "platform/sdk/apps_flyer_sdk.hpp"

#include "engine/system/log.hpp"

namespace tumblor {

std::atomic<AppsFlyerSDK*> AppsFlyerSDK::Instance = nullptr;

AppsFlyerSDK& AppsFlyerSDK::getInstance()
{
    if (!isCreated()) {
        engine::log::info("static AppsFlyerAndroid");
        initCallbackManager();
        engine::log::info("static AppsFlyerAndroid success");
        Instance = new AppsFlyerSDK;
    }
    return *Instance;
}

} // namespace tumblor

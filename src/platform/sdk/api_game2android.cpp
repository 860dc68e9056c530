/*
 * Holds the non-template half of the Java bridge: starting the plugin and fetching its attribution
 * text, which is kept in a static cache.
 */
#include "platform/sdk/api_game2android.hpp"

#include "engine/system/log.hpp"

namespace tumblor {

using namespace engine;

const AppsFlyerApiGame2Android AppsFlyerApiGame2Android::instance;
ClientCacheData AppsFlyerApiGame2Android::clientCacheData;

void AppsFlyerApiGame2Android::init(std::string_view sdkVersion) const
{
    const auto plugin = java::openClass(ANDROID_CLASS_NAME);
    log::info("[AppsFlyerAndroid ] _init -2");
    plugin->call("init", sdkVersion);
    log::info("[AppsFlyerAndroid ] _init -3");
}

java::Text AppsFlyerApiGame2Android::getAttribution() const
{
    // The cache is static, so this const method may fill it, and later calls skip Java once it is
    // filled.
    if (clientCacheData.attributionAdjust == "")
        clientCacheData.attributionAdjust = call<java::Text>("getAttribution");
    return clientCacheData.attributionAdjust;
}

} // namespace tumblor

/*
 * Starts the plugin, reads its server time and turns text maps into Java maps.
 */
#include "platform/sdk/apps_flyer_android.hpp"

#include "engine/system/log.hpp"

#include <cmath>

namespace tumblor {

using namespace engine;

std::unique_ptr<java::Handle> AppsFlyerAndroid::createJavaMapFromDictainary(const TextMap& parameters)
{
    auto map = java::newObject("java.util.HashMap");
    for (const auto& [key, value] : parameters) {
        const java::Datum entry[] = {java::Text(key), value};
        // Java erases the type parameters of HashMap, so the descriptor names Object for key,
        // value and result.
        map->invoke("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", entry);
    }
    return map;
}

void AppsFlyerAndroid::init(const InitSuccessCallback& success, const InitFailedCallback& failed)
{
    // Both delegates are stored before the plugin starts, so an answer that arrives during init
    // finds them.
    Manager::InitSuccessResultDelegate = success;
    Manager::InitFailedResultDelegate = failed;
    log::info("[AppsFlyerAndroid ] _init -1");
    AppsFlyerApiGame2Android::instance.init(PLUGIN_SDK_VERSION);
    logVersion();
}

std::int64_t AppsFlyerAndroid::serverTimeMillis()
{
    constexpr float kBeyond64Bits = 0x1p63F;
    const auto millis = call<float>("serverTimeMillis");
    // Casting a float outside the 64-bit range is undefined. The negated test also refuses NaN,
    // which fails the comparison; 1e19 and infinity throw too.
    if (!(std::abs(millis) < kBeyond64Bits))
        throw std::range_error("the plugin's server time is no time");
    return static_cast<std::int64_t>(millis);
}

} // namespace tumblor

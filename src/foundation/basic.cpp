/*
 * Fills the client's configuration in two layers: a packaged resource, then what the native layer
 * reports. At start-up init applies the version information first and the system information
 * second. The credentials are kept apart from the plain variables, and applyVersionInfo replaces
 * them through their setters.
 */
#include "foundation/basic.hpp"

#include "engine/system/resources.hpp"
#include "platform/andrio.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tumblor::Basic {
namespace {

std::string requiredText(const Value& info, std::string_view key)
{
    const Value& value = field(info, key);
    if (isMissing(value))
        throw std::invalid_argument("the native information has no value for " + std::string(key));
    return toText(value);
}

// Built on the first call of any of the four accessors, a setter included, so the packaged
// configuration must hold both keys even where the native layer brings its own.
struct Credentials {
    std::string key = requiredText(field(packagedConfig(), "version"), "appKey");
    std::string secret = requiredText(field(packagedConfig(), "version"), "appSecret");
};

Credentials& credentials()
{
    static Credentials instance;
    return instance;
}

} // namespace

const std::string& appKey()
{
    return credentials().key;
}

void appKey(std::string key)
{
    credentials().key = std::move(key);
}

const std::string& appSecret()
{
    return credentials().secret;
}

void appSecret(std::string secret)
{
    credentials().secret = std::move(secret);
}

const Value& packagedConfig()
{
    // Parsed once. If reading or parsing throws, the next call tries again.
    static const Value config = parseJson(engine::resources::read("Data/Config"));
    return config;
}

void init()
{
    applyVersionInfo(Andrio::getVerInfo());
    applySystemInfo(Andrio::getSysInfo());
}

void applyVersionInfo(const Value& info)
{
    if (isMissing(info))
        return;
    nativeType = requiredText(info, "type");
    VERSION = requiredText(info, "pg_ver");
    isPimo = toBool(field(info, "isPimo"));
    appKey(requiredText(info, "appKey"));
    appSecret(requiredText(info, "appSecret"));
}

void applySystemInfo(const Value& info)
{
    if (isMissing(info))
        return;
    local = requiredText(info, "local");
    langCode = requiredText(info, "langCode");
    country = requiredText(info, "country");
    currencySymbol = requiredText(info, "currencySymbol");
    currency = requiredText(info, "currency");
}

bool isWhite()
{
    return false;
}

bool isDebug()
{
    // Also true before init has run, because nativeType starts out as "browser".
    return isBrowser() || nativeType == "test" || tmpDebug;
}

bool isBrowser()
{
    return nativeType == "browser";
}

std::string getOsType()
{
    return "android";
}

} // namespace tumblor::Basic

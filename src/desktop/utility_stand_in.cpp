/*
 * Answers the utility plugin's calls by name. The configuration is turned into two JSON texts
 * once, at construction, and the queries hand these out in encoded form. Copying and link opening
 * answer nothing and leave their trace in copied_ and opened_, whether or not there is a desktop
 * to act on.
 */
#include "desktop/utility_stand_in.hpp"

#include "desktop/user_locale.hpp"
#include "engine/system/log.hpp"
#include "foundation/net_work.hpp"
#include "foundation/strings.hpp"
#include "foundation/utils/codec.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tumblor {

using namespace engine;

namespace {

/// Placeholder ads earn nothing.
constexpr std::string_view kAdStatistics = R"({"top10":0,"top20":0,"top30":0,"top40":0,"top50":0,)"
                                           R"("lastDays":0,"lastAdRevenue":0,"last001AdRevenue":0})";

java::Text nativeMessage(std::string_view json)
{
    return NetWork::PubComEncode(json);
}

/// Any other scheme, or a bare path, would have the desktop open a file or start a program.
bool isWebOrMail(std::string_view link)
{
    const std::string upper = upperCase(link);
    return upper.starts_with("HTTP://") || upper.starts_with("HTTPS://") || upper.starts_with("MAILTO:");
}

std::string mailLink(std::string_view to, std::string_view subject, std::string_view body)
{
    return fmt::format("mailto:{}?subject={}&body={}", replaceAll(Utils::UrlEncode(to), "%40", "@"),
                       Utils::UrlEncode(subject), Utils::UrlEncode(body));
}

void warnOfFailure(std::string_view what)
{
    log::warning(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

} // namespace

UtilityStandIn::UtilityStandIn(const Value& config, Desktop desktop)
    : desktop_(desktop), plainBuild_(toBool(field(config, "plainBuild"))),
      versionJson_(toJson(field(config, "version"))), deviceJson_(toJson(deviceInformation(config)))
{
}

StandIn::Answer UtilityStandIn::answer(const Call& call)
{
    // The queries return at once. What falls through to the second chain is an action, or a name
    // that is merely logged, and ends in nullopt.
    const std::string_view method = call.method;
    if (method == "isWhite")
        return plainBuild_;
    if (method == "loadData")
        return nativeMessage(versionJson_);
    if (method == "getDevice")
        return nativeMessage(deviceJson_);
    if (method == "fbst")
        return nativeMessage(kAdStatistics);

    if (method == "copy")
        copy(call.text(0));
    else if (method == "email")
        openLink(mailLink(call.text(0), call.text(1), call.text(2)));
    else if (method == "launch" || method == "open")
        openLink(call.text(0));
    else
        log::info("[utility stand-in] " + call.describe());
    return std::nullopt;
}

void UtilityStandIn::copy(const std::string& text)
{
    // Recorded before the clipboard is tried, so copied() holds the text even when SDL fails or
    // the desktop is absent.
    copied_ = text;
    if (desktop_ == Desktop::Present && SDL_SetClipboardText(text.c_str()) != 0)
        warnOfFailure("copy");
}

void UtilityStandIn::openLink(const std::string& link)
{
    // A refused link leaves opened_ as it was. Links from mailLink pass through here too, and are
    // let in by their scheme.
    if (!isWebOrMail(link)) {
        log::warning("only web and mail links are opened, not " + link);
        return;
    }
    opened_ = link;
    if (desktop_ == Desktop::Present && SDL_OpenURL(link.c_str()) != 0)
        warnOfFailure("open " + link);
}

} // namespace tumblor

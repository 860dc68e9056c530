/*
 * Puts the plain-edition check between the game and the native services, and turns the app's moves
 * to the foreground and background into notifications. The simple operations share one guard,
 * while `setVibrator` has its own because it also asks the player's setting. `NativeInterface`
 * checks for a plain build again on its side.
 */
#include "platform/andrio.hpp"

#include "foundation/basic.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/utils_log.hpp"
#include "platform/native_interface.hpp"
#include "state/game_data.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::Andrio {
namespace {

constexpr std::string_view kRule = "--------------------------------------";

/// The plain edition has no native services: the operation is skipped, and a query answers nothing.
template <class Result, class... Parameters>
Result unlessWhite(Result (*operation)(Parameters...), Parameters... arguments)
{
    // `Result()` is valid for `void` too, so one template serves commands and queries. The
    // parameter types are deduced from the operation and the arguments alike and must agree
    // exactly: a string literal would not match a `std::string_view` parameter.
    return Basic::isWhite() ? Result() : operation(arguments...);
}

} // namespace

// clang-format off
Value getSysInfo() { return unlessWhite(NativeInterface::getDevice); }
Value getVerInfo() { return unlessWhite(NativeInterface::loadData); }
void copy(std::string_view text) { unlessWhite(NativeInterface::copy, text); }
void paste() { unlessWhite(NativeInterface::paste); }
void sendEmail(std::string_view to, std::string_view title, std::string_view content) { unlessWhite(NativeInterface::email, to, title, content); }
void ratingApp() { unlessWhite(NativeInterface::markApp); }
void exit() { unlessWhite(NativeInterface::exit); }
void launchAppDetail(std::string_view apk) { unlessWhite(NativeInterface::launch, apk); }
void openShare(std::string_view shareInfo, std::string_view shareUrl) { unlessWhite(NativeInterface::share, shareInfo, shareUrl); }
// clang-format on

void setVibrator(float time, int interval)
{
    UtilsLog::log("setVibrator ====== 1");
    if (Basic::isWhite())
        return;
    UtilsLog::log("setVibrator ====== 2 :" + GameData::getInfoToText("musicSetting"));
    // Any value other than zero allows shaking.
    const bool shakes = GameData::musicSetting("shake") != 0;
    UtilsLog::log("setVibrator ====== 3");
    if (!shakes) {
        UtilsLog::log("setVibrator ====== 4");
        return;
    }
    UtilsLog::log("setVibrator ====== 5");
    // The cast drops the fraction, so 30.7 becomes 30 and anything between 0 and 1 becomes 0.
    NativeInterface::vibrator(static_cast<int>(time), interval);
    UtilsLog::log("setVibrator ====== 6");
}

void onKeyUpBack() {}

void onStart()
{
    UtilsLog::log(std::string("进入前台").append(kRule));
    // This only announces the change; what should happen on return is up to the listeners.
    notify(EventID::EVENT_SHOW);
}

void onStop()
{
    UtilsLog::log(std::string("进入后台").append(kRule));
    notify(EventID::EVENT_HIDE);
}

} // namespace tumblor::Andrio

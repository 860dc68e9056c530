/*
 * Connects the game to the methods of one Java class. Commands go through `perform`, and queries
 * through `query`, which also decodes the answer and parses it into a map. Both start with
 * `begin`, which logs the call and asks `isWhite` anew, so in a plain build nothing but that
 * question reaches Java. Failures of other Java calls are not caught here and pass to the caller.
 */
#include "platform/native_interface.hpp"

#include "engine/system/java.hpp"
#include "foundation/net_work.hpp"
#include "foundation/numbers.hpp"
#include "foundation/utils_log.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tumblor::NativeInterface {
namespace {

using namespace engine;

// `Secret` keeps the answer out of the log at all three stages; the start of the call is still
// logged.
enum class Answer { Logged, Secret };

void logCall(std::string_view what, std::string_view more = "", std::string_view detail = "")
{
    UtilsLog::log(fmt::format("Native调用1:{}{}{}", what, more, detail));
}

/// An operation, as its three log lines name it.
struct Operation {
    // Written before the plain-build check, so it appears for skipped calls as well.
    std::string opening;
    std::string skipped;
    // Written after the Java call returns, so it is absent when the call throws.
    std::string done;
};

/// The log lines of most operations: the name, and the arguments run together when it is skipped.
template <class... Texts>
Operation named(std::string_view name, std::string_view result, Texts... arguments)
{
    // The arguments are joined without a separator: "share" with "a" and "b" gives "share,参数:ab".
    // They must be text, since they are appended to a string.
    std::string skipped(name);
    if (sizeof...(arguments) > 0)
        skipped += ",参数:";
    (skipped.append(arguments), ...);
    return {std::string(name), skipped, std::string(name).append(result)};
}

/// Logs the start of an operation; false in a plain build, which skips it.
bool begin(const Operation& operation)
{
    logCall(operation.opening);
    if (!isWhite())
        return true;
    UtilsLog::log("白包调用:" + operation.skipped);
    return false;
}

/// `Ignored` is what the Java method returns, which is part of how it is found.
template <class Ignored = void, class... Arguments>
void perform(const Operation& operation, std::string_view method, Arguments... arguments)
{
    if (!begin(operation))
        return;
    java::openClass(kClassName)->call<Ignored>(method, arguments...);
    logCall(operation.done);
}

template <class... Texts>
void command(std::string_view method, Texts... arguments)
{
    perform(named(method, ",result:", arguments...), method, arguments...);
}

/// The parser's own complaint would quote the text, which may hold the app's secret.
Value parseMap(std::string_view query, std::string_view json)
{
    const auto notAMap = [query] {
        return std::runtime_error(fmt::format("the answer to {} is not a JSON object", query));
    };
    Value map;
    try {
        map = parseJson(json);
    } catch (const std::exception&) {
        throw notAMap();
    }
    // Valid JSON of another kind is refused as well: "[1]" parses but is not a map.
    if (!map.is_object())
        throw notAMap();
    return map;
}

Value query(std::string_view method, Answer answer)
{
    const auto logAnswer = [&](std::string_view stage, std::string_view text) {
        if (answer == Answer::Logged)
            logCall(method, stage, text);
    };
    if (!begin(named(method, "")))
        return {};

    // A missing answer from Java is treated as empty text.
    const std::string message = java::openClass(kClassName)->call<java::Text>(method).value_or("");
    logAnswer(",result1:", message);
    const std::string json = NetWork::PubComDecode(message);
    logAnswer(",result1:", json);
    // Empty text after decoding gives the missing value and no error, whereas text that is not a
    // JSON object throws. Callers have to be ready for both.
    Value map = json.empty() ? Value() : parseMap(method, json);
    logAnswer(",result2:", toText(map));
    return map;
}

} // namespace

bool isWhite()
{
    logCall("isWhite");
    try {
        // Calls Java directly: going through `perform` would lead to `begin`, which asks `isWhite`
        // again without end.
        const bool white = java::openClass(kClassName)->call<bool>("isWhite");
        logCall("isWhite", ",result:", boolText(white));
        return white;
    } catch (const std::exception& failure) {
        UtilsLog::logError(failure.what());
        logCall("isWhite", "True");
        // If the class or method cannot be reached, the build counts as plain, so the other
        // operations are skipped instead of failing in the same way.
        return true;
    }
}

// clang-format off
void hideSplash() { command("hideSplash"); }
// The Java method is called "event", unlike the name in the log, so this cannot use `command`,
// which takes one name for both.
void UmengOnEvemt(std::string_view name, std::string_view value) { perform(named("UmengOnEvemt", ",result:", name, value), "event", name, value); }
void copy(std::string_view text) { command("copy", text); }
void paste() { command("paste"); }
void share(std::string_view title, std::string_view url) { command("share", title, url); }
void launch(std::string_view url) { command("launch", url); }
void markApp() { command("markApp"); }
void email(std::string_view to, std::string_view title, std::string_view content) { command("email", to, title, content); }
void open(std::string_view apk) { command("open", apk); }
void exit() { perform<java::Text>(named("exit", ",result1:"), "exit"); }
void toast(std::string_view str) { perform<java::Text>(named("toast", ",result1:", str), "toast", str); }
Value getDevice() { return query("getDevice", Answer::Logged); }
// The answer may hold the app's secret, so it must stay marked `Secret`.
Value loadData() { return query("loadData", Answer::Secret); }
Value fbst() { return query("fbst", Answer::Logged); }
// clang-format on

void vibrator(int time, int interval)
{
    // The log lines are written out because `named` accepts only text and these arguments are
    // numbers.
    perform({.opening = fmt::format("vibratortime:{} interval:", time),
             .skipped = fmt::format("vibratorL,参数:{}", time),
             .done = "vibrator,result1:"},
            "vibrator", time, interval);
}

void onLtv(std::string_view ltvJsonData)
{
    perform({.opening = fmt::format("onLtvltvJsonData:{}", ltvJsonData),
             .skipped = fmt::format("onLtv,参数:{}", ltvJsonData),
             .done = "ltvJsonData,result1:"},
            "onLtv", ltvJsonData);
}

void onAdRevenue(double adRevenue)
{
    perform({.opening = "onAdRevenueadRevenue:" + generalText(adRevenue),
             .skipped = "onAdRevenue,参数:" + generalText(adRevenue),
             .done = "onAdRevenue,result1:"},
            "onAdRevenue", adRevenue);
}

} // namespace tumblor::NativeInterface

#pragma once

#include "foundation/value.hpp"

#include <string_view>

/// The bridge to the native utility plugin. In a plain build every operation is skipped and the queries
/// answer null; otherwise a failing Java call throws.
namespace tumblor::NativeInterface {

constexpr std::string_view kClassName = "com.quenrix.UAction";

/// Whether this is a plain build: the plugin says so, or is missing.
bool isWhite();

void hideSplash();
void UmengOnEvemt(std::string_view name, std::string_view value);
void copy(std::string_view text);
void paste();
void share(std::string_view title, std::string_view url);
void launch(std::string_view url);
void markApp();
void email(std::string_view to, std::string_view title, std::string_view content);
void open(std::string_view apk);
void exit();
void toast(std::string_view str);
void vibrator(int time, int interval);
void onLtv(std::string_view ltvJsonData);
void onAdRevenue(double adRevenue);

/// The device information.
Value getDevice();

/// The version information. It holds the app key and secret: never log it.
Value loadData();

/// The ad statistics.
Value fbst();

} // namespace tumblor::NativeInterface

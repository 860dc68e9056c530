#pragma once

#include "foundation/value.hpp"

namespace tumblor {

/// The user's locale as device information: "local", "langCode", "country", "currencySymbol" and "currency".
/// What the environment does not say, as in the "C" locale, is that of American English.
Value userLocale();

/// The same, with the config's "device" section laid over it.
Value deviceInformation(const Value& config);

} // namespace tumblor

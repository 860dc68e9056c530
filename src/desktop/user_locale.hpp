#pragma once

#include "foundation/value.hpp"

namespace tumblor {

/// The user's locale as device information: "local", "langCode", "country", "currencySymbol" and "currency".
/// What the environment does not say, as in the "C" locale, is that of American English.
Value userLocale();

} // namespace tumblor

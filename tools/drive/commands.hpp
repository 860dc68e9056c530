#pragma once

#include "drive/driver.hpp"

namespace tumblor {

/// Carries out one line such as "tap btnAgain", and answers with one line of JSON.
std::string runCommand(Driver& driver, std::string_view line);

} // namespace tumblor

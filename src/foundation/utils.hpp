#pragma once

// All of `Utils`, which is spread over these files by topic.

#include "foundation/delayed_process.hpp"
#include "foundation/utils/clock.hpp"
#include "foundation/utils/codec.hpp"
#include "foundation/utils/color.hpp"
#include "foundation/utils/draws.hpp"
#include "foundation/utils/maps.hpp"

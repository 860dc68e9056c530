#pragma once

namespace engine {

/// How a movement gathers and loses speed.
enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack, Step };

/// The share of the way that is done after the share `t` of the time; 0 at 0 and exactly 1 at 1.
float ease(Ease kind, float t);

} // namespace engine

#pragma once

namespace tumblor {

/// Two values that belong together.
template <class Number>
struct Duo {
    Duo(Number first, Number second) : firstValue(first), secondValue(second) {}

    Number firstValue;
    Number secondValue;
};

using DuoInt = Duo<int>;
using DuoDouble = Duo<double>;

/// Marks something as resized for screenshots.
struct ScreenshotResizeAttribute {};

} // namespace tumblor

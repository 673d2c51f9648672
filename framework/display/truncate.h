// Float to int toward zero without undefined behaviour: NaN gives 0 and values
// beyond the int range saturate.
#pragma once

#include <cmath>
#include <limits>

inline int SaturatingTruncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

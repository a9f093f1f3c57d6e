#pragma once
// The contrast ratio of two colours as readers' guidelines measure it: (lighter + 0.05) / (darker + 0.05)
// of their relative luminances; 4.5 or more reads as body text, 3 as large text. Alpha is ignored.

#include <algorithm>
#include <cmath>

#include "host/math/Color.h"

namespace host::testing {

inline double RelativeLuminance(const Color& c) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double ContrastRatio(const Color& a, const Color& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace host::testing

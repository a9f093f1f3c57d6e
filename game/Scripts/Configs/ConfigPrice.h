#pragma once
// ConfigPrice: the computed prices of the tables (a remote factor times a base cell). Cells may hold any int,
// so the product is taken in 64 bits and held at the int range instead of overflowing.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmo {

class ConfigPrice {
public:
    // factor * base - less, within the int range.
    static int Scaled(int factor, int base, int less = 0) {
        const std::int64_t price = static_cast<std::int64_t>(factor) * base - less;
        return static_cast<int>(std::clamp<std::int64_t>(price, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
};

}  // namespace velmo

#pragma once
// QLXMathUtil: count and clock arithmetic that cannot overflow, for values a save or a table may carry at
// any size (a grant of any amount, a last time of any second).
//
//   if (auto sum = QLXMathUtil::CheckedAdd(model.Coin, value)) model.Coin = *sum; else Refuse();
//   const std::int64_t gap = QLXMathUtil::SaturatingSub(now, model.LastTime);

#include <cstdint>
#include <optional>

namespace velmo {

class QLXMathUtil {
public:
    // a + b, or none when the sum leaves the 32-bit range.
    static std::optional<int> CheckedAdd(int a, int b) {
        int sum = 0;
        if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
        return sum;
    }

    // a − b, held at the ends of the 64-bit range.
    static std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
        std::int64_t difference = 0;
        if (!__builtin_sub_overflow(a, b, &difference)) return difference;
        return b < 0 ? INT64_MAX : INT64_MIN;
    }
};

}  // namespace velmo

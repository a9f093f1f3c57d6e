#pragma once
// RandomGenerator: a small seedable xorshift128 generator, for objects that own their own sequence.
// Integer ranges include the lower bound and exclude the upper one; float ranges include both bounds.

#include <cstdint>

namespace host {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0x2545F491u);

    void InitState(std::uint32_t seed);
    std::uint32_t NextUInt();
    // [min, max); returns min when max <= min.
    int Range(int min, int max);
    // [min, max]; the bounds may be given in either order.
    float Range(float min, float max);
    // [0, 1].
    float value();

private:
    std::uint32_t s_[4];
};

}  // namespace host

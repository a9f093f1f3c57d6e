/*
 * Advances four 32-bit words of state, one step per NextUInt; value() and the float Range take one
 * step per call.
 */
#include "host/core/RandomGenerator.h"

namespace host {

RandomGenerator::RandomGenerator(std::uint32_t seed) { InitState(seed); }

void RandomGenerator::InitState(std::uint32_t seed) {
    s_[0] = seed;
    for (int i = 1; i < 4; ++i) s_[i] = 1812433253u * (s_[i - 1] ^ (s_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    // From an all-zero state every later draw would be zero.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[3] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened because max - min can overflow int: INT_MIN to INT_MAX gives a span of 4294967295.
    // An empty range has already returned without a draw.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float RandomGenerator::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float RandomGenerator::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace host

#pragma once
// Random: the one shared, seedable generator of the game. Integer ranges include the lower bound and
// exclude the upper one; float ranges include both bounds.

#include <cstdint>

#include "host/core/RandomGenerator.h"

namespace host {

class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
    static RandomGenerator& Shared();
};

}  // namespace host

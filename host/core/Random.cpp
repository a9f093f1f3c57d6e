/*
 * Routes every static call to one generator that is built on first use and seeded from the steady
 * clock, so a sequence is repeatable only after InitState.
 */
#include "host/core/Random.h"

#include <chrono>

namespace host {

RandomGenerator& Random::Shared() {
    static RandomGenerator generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

void Random::InitState(std::uint32_t seed) { Shared().InitState(seed); }
int Random::Range(int min, int max) { return Shared().Range(min, max); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::value() { return Shared().value(); }

}  // namespace host

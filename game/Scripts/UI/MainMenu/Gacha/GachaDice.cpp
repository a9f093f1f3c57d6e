/*
 * Both rolls forward to the host's Random, bounds unchanged; Index starts its range at zero.
 */
#include "game/Scripts/UI/MainMenu/Gacha/GachaDice.h"

#include "host/core/Random.h"

namespace velmo {

float GachaDice::Range(float min, float max) { return host::Random::Range(min, max); }

int GachaDice::Index(int count) { return host::Random::Range(0, count); }

}  // namespace velmo

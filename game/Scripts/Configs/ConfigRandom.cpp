/*
 * Draws a random row position, or logs what was empty and returns -1.
 */
#include "game/Scripts/Configs/ConfigRandom.h"

#include <climits>
#include <string>

#include "host/core/Debug.h"
#include "host/core/Random.h"

namespace velmo {

int ConfigRandom::Position(std::size_t count, std::string_view what) {
    if (count == 0) {
        host::Debug::LogError(std::string(what) + " has no rows");
        return -1;
    }
    // Counts above the int maximum are held there, so the cast cannot turn negative.
    const int size = count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
    return host::Random::Range(0, size);
}

}  // namespace velmo

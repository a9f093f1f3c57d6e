/*
 * Maps a scene phase to a fixed string that the caller must not free.
 */
#include "kit/SceneManager/LoadState.h"

namespace velmo {

const char* LoadStateName(LoadState state) {
    switch (state) {
        case LoadState::None:
            return "None";
        case LoadState::Reset:
            return "Reset";
        case LoadState::Unload:
            return "Unload";
        case LoadState::Loading:
            return "Loading";
        case LoadState::Loaded:
            return "Loaded";
        case LoadState::Finished:
            return "Finished";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "None";
}

}  // namespace velmo

/*
 * Counts the frames it is asked to present and draws nothing.
 */
#include "host/backend/null/NullBackend.h"

namespace host {

void NullBackend::Present(Engine& engine) {
    (void)engine;
    ++presentedFrames_;
}

}  // namespace host

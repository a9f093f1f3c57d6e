/*
 * Keeps one process-wide switch for development behaviour, which starts from NDEBUG at compile
 * time and can be changed while running, from any thread.
 */
#include "host/core/BuildFlags.h"

#include <atomic>

namespace host {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

std::atomic<bool>& DevelopmentBuild() {
    static std::atomic<bool> on{kDebugBuild};
    return on;
}

}  // namespace

bool BuildFlags::isDevelopmentBuild() {
    return DevelopmentBuild().load();
}

void BuildFlags::SetDevelopmentBuild(bool on) {
    DevelopmentBuild().store(on);
}

}  // namespace host

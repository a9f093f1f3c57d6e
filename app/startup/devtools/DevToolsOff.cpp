/*
 * Gives Install an empty body, so Prepare calls it unconditionally.
 */
#include "app/startup/DevTools.h"

namespace velmo {

void DevTools::Install(host::Engine&, VelmoSceneManager&) {}

}  // namespace velmo

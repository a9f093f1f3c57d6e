/*
 * Stops game time while hidden, sets it to 1 when shown.
 */
#include "game/Scripts/Facebook/FBManager.h"

#include "host/core/Time.h"

namespace velmo {

void FBManager::OnHideUnity(bool isGameShown) {
    host::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace velmo

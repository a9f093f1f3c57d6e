/*
 * Clears the resource manager's atlases on Unload and does nothing if that manager is gone.
 */
#include "game/Scripts/Utils/AutoClearAsset.h"

namespace velmo {

void AutoClearAsset::OnChangeSceneEvent(const std::string&, LoadState state) {
    if (state != LoadState::Unload) return;
    if (auto* resources = resourceManager.Get()) resources->ClearAll();
}

}  // namespace velmo

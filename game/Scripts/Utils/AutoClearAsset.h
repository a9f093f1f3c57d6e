#pragma once
// AutoClearAsset: releases the old scene's atlases while it unloads (every atlas not marked never-unload).
// Lives on the kept object of the scene manager and listens to its changes (GameSceneData::AddTo).

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/LoadState.h"

namespace velmo {

class AutoClearAsset : public host::Behaviour {
public:
    // Clears on Unload only.
    void OnChangeSceneEvent(const std::string& sceneName, LoadState state);

    // Scene data.
    host::Ref<VelmoResourceManager> resourceManager;
};

}  // namespace velmo

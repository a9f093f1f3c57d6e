#pragma once
// GameSceneData: what the game adds to the kept object carrying the scene manager: the scene music and
// the atlas clearing, both listening to the manager's scene changes. The app calls it once when it builds
// that object; tests call it the same way.
//
//   auto* sceneManager = managers->AddComponent<VelmoSceneManager>();
//   GameSceneData::AddTo(*sceneManager);

#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

class GameSceneData {
public:
    // Adds QLXAudioManager and AutoClearAsset (and a VelmoResourceManager when the object has none) to the
    // manager's object and subscribes them to its changes.
    static void AddTo(VelmoSceneManager& sceneManager);
};

}  // namespace velmo

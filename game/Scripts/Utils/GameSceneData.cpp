/*
 * Puts the scene music and the atlas clearing on the scene manager's own object and forwards its
 * scene changes to both.
 */
#include "game/Scripts/Utils/GameSceneData.h"

#include "game/Scripts/Audio/QLXAudioManager.h"
#include "game/Scripts/Utils/AutoClearAsset.h"
#include "host/core/GameObject.h"

namespace velmo {

void GameSceneData::AddTo(VelmoSceneManager& sceneManager) {
    host::GameObject* go = sceneManager.gameObject();
    auto* music = go->AddComponent<QLXAudioManager>();
    auto* clear = go->AddComponent<AutoClearAsset>();
    // An existing resource manager is reused, so the clearing acts on the one already on the
    // object and not on an empty second one.
    auto* resources = go->GetComponent<VelmoResourceManager>();
    if (!resources) resources = go->AddComponent<VelmoResourceManager>();
    clear->resourceManager = host::Ref<VelmoResourceManager>(resources);
    // The callback holds a Ref and checks it, so a scene change after the component is destroyed
    // is ignored.
    sceneManager.OnChangeSceneEvent.Subscribe(
        music, [music = host::Ref<QLXAudioManager>(music)](const std::string& scene, LoadState state) {
            if (music) music->OnChangeSceneEvent(scene, state);
        });
    sceneManager.OnChangeSceneEvent.Subscribe(
        clear, [clear = host::Ref<AutoClearAsset>(clear)](const std::string& scene, LoadState state) {
            if (clear) clear->OnChangeSceneEvent(scene, state);
        });
}

}  // namespace velmo

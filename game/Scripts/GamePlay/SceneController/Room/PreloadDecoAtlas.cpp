/*
 * Awake does not wait for the load it starts, so RoomManager::Setup still awaits the same atlas
 * name itself before it builds silhouettes.
 */
#include "game/Scripts/GamePlay/SceneController/Room/PreloadDecoAtlas.h"

#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

void PreloadDecoAtlas::Awake() {
    VelmoResourceManager::AddNerverUnloadAtlas(RoomManager::kShadowAtlas);
    VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(RoomManager::kShadowAtlas);  // the result is not needed
}

}  // namespace velmo

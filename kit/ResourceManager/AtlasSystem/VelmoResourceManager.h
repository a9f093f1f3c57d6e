#pragma once
// VelmoResourceManager: the process-wide registry of atlases by name and the kits that fill it. A scene
// change clears every atlas not marked never-unload (ClearAll, called by the asset auto-clear component
// when the old scene unloads), releasing its bundle; the sprites of a cleared atlas then read as none.
//
//   VelmoResourceManager::AddNerverUnloadAtlas("99900");   // the silhouettes stay for the whole run
//   Ref<VelmoAtlas> room = VelmoResourceManager::GetAtlas("101000");

#include <string>
#include <string_view>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "kit/ResourceManager/AtlasSystem/LoadCloudKit.h"
#include "kit/ResourceManager/AtlasSystem/LoadResourceKit.h"
#include "kit/ResourceManager/AtlasSystem/LoadStreamingAssetKit.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

class VelmoResourceManager : public host::Behaviour {
public:
    static LoadResourceKit& ResourceKit();
    static LoadStreamingAssetKit& StreamingAssetKit();
    static LoadCloudKit& CloudKit();

    // The registered atlas; none when the name is not registered or registered as none.
    static host::Ref<VelmoAtlas> GetAtlas(std::string_view key);

    // Names ClearAll leaves alone; empty names are ignored.
    static void AddNerverUnloadAtlas(std::string_view atlasName);
    static void RemoveNerverUnloadAtlas(std::string_view atlasName);

    // Unregisters every atlas not in the never-unload set and releases its bundle. The resource kit's
    // sprite cache is kept.
    void ClearAll();
};

}  // namespace velmo

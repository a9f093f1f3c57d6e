/*
 * Each call goes to the current AtlasRegistry, which holds the kits, the atlas map and the
 * never-unload names. The manager keeps no state of its own, so the static calls need no instance,
 * and an entry dropped by ClearAll is no longer found by GetAtlas.
 */
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

#include "kit/ResourceManager/AtlasSystem/AtlasRegistry.h"

namespace velmo {

LoadResourceKit& VelmoResourceManager::ResourceKit() {
    return AtlasRegistry::Current().resourceKit();
}

LoadStreamingAssetKit& VelmoResourceManager::StreamingAssetKit() {
    return AtlasRegistry::Current().streamingAssetKit();
}

LoadCloudKit& VelmoResourceManager::CloudKit() {
    return AtlasRegistry::Current().cloudKit();
}

host::Ref<VelmoAtlas> VelmoResourceManager::GetAtlas(std::string_view key) {
    AtlasMap& atlases = AtlasRegistry::Current().allAtlas();
    auto it = atlases.find(key);
    return it == atlases.end() ? host::Ref<VelmoAtlas>() : it->second;
}

void VelmoResourceManager::AddNerverUnloadAtlas(std::string_view atlasName) {
    if (atlasName.empty()) return;
    AtlasRegistry::Current().neverUnloadAtlas().emplace(atlasName);
}

void VelmoResourceManager::RemoveNerverUnloadAtlas(std::string_view atlasName) {
    if (atlasName.empty()) return;
    auto& names = AtlasRegistry::Current().neverUnloadAtlas();
    if (auto it = names.find(atlasName); it != names.end()) names.erase(it);
}

void VelmoResourceManager::ClearAll() {
    AtlasRegistry& registry = AtlasRegistry::Current();
    // May be null; then there is no bundle to clear and only the map entries go.
    LoadStreamingAssetKit* streaming = registry.streamingAssetKitIfMade();
    AtlasMap& atlases = registry.allAtlas();
    for (auto it = atlases.begin(); it != atlases.end();) {
        if (registry.neverUnloadAtlas().contains(it->first)) {
            ++it;
            continue;
        }
        // Clear comes before the erase because it->first lives in the entry being erased. The
        // erase returns the next entry, so the loop does not step from a dead iterator.
        if (streaming) streaming->Clear(it->first);
        it = atlases.erase(it);
    }
}

}  // namespace velmo

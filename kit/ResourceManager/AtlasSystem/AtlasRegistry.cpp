/*
 * Finds the current engine's registry and builds each of its three kits on first request. The kits
 * receive references to the registry's own maps, so an atlas registered by one is found by the
 * others under the same name.
 */
#include "kit/ResourceManager/AtlasSystem/AtlasRegistry.h"

#include "host/core/Engine.h"
#include "kit/ResourceManager/AtlasSystem/LoadCloudKit.h"
#include "kit/ResourceManager/AtlasSystem/LoadResourceKit.h"
#include "kit/ResourceManager/AtlasSystem/LoadStreamingAssetKit.h"

namespace velmo {

AtlasRegistry::AtlasRegistry() = default;
// Defined here because destroying the unique_ptr members needs the complete kit types, which the
// header only forward-declares.
AtlasRegistry::~AtlasRegistry() = default;

AtlasRegistry& AtlasRegistry::Current() {
    return host::Engine::Current().Service<AtlasRegistry>();
}

LoadResourceKit& AtlasRegistry::resourceKit() {
    if (!resourceKit_) resourceKit_ = std::make_unique<LoadResourceKit>(allAtlas_, allResourceSprite_);
    return *resourceKit_;
}

LoadStreamingAssetKit& AtlasRegistry::streamingAssetKit() {
    if (!streamingAssetKit_) streamingAssetKit_ = std::make_unique<LoadStreamingAssetKit>(allAtlas_);
    return *streamingAssetKit_;
}

LoadCloudKit& AtlasRegistry::cloudKit() {
    if (!cloudKit_) cloudKit_ = std::make_unique<LoadCloudKit>(allAtlas_, cloud_);
    return *cloudKit_;
}

}  // namespace velmo

#include "kit/ResourceManager/AtlasSystem/AtlasRegistry.h"

#include "host/core/Engine.h"
#include "kit/ResourceManager/AtlasSystem/LoadResourceKit.h"
#include "kit/ResourceManager/AtlasSystem/LoadStreamingAssetKit.h"

namespace velmo {

AtlasRegistry::AtlasRegistry() = default;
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

}  // namespace velmo

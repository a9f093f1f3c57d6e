#pragma once
// AtlasRegistry: the state behind VelmoResourceManager, one per engine: the atlases registered by name
// (shared by every kit; a name may be registered as none after a failed load), the names that ClearAll
// leaves alone, the resource kit's sprite cache, and the kits themselves.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "host/assets/Sprite.h"
#include "host/core/EngineService.h"
#include "host/core/Ref.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

class LoadResourceKit;
class LoadStreamingAssetKit;

using AtlasMap = std::map<std::string, host::Ref<VelmoAtlas>, std::less<>>;
// Texture name -> (sprite name -> sprite).
using SpriteCache =
    std::map<std::string, std::map<std::string, host::Ref<host::Sprite>, std::less<>>, std::less<>>;

class AtlasRegistry : public host::EngineService {
public:
    AtlasRegistry();
    ~AtlasRegistry() override;

    // The registry of the current engine.
    static AtlasRegistry& Current();

    AtlasMap& allAtlas() { return allAtlas_; }
    std::set<std::string, std::less<>>& neverUnloadAtlas() { return neverUnloadAtlas_; }
    SpriteCache& allResourceSprite() { return allResourceSprite_; }

    // Made on first use.
    LoadResourceKit& resourceKit();
    LoadStreamingAssetKit& streamingAssetKit();
    // The streaming-asset kit if it has been made, else nullptr.
    LoadStreamingAssetKit* streamingAssetKitIfMade() { return streamingAssetKit_.get(); }

private:
    std::set<std::string, std::less<>> neverUnloadAtlas_;
    AtlasMap allAtlas_;
    SpriteCache allResourceSprite_;
    std::unique_ptr<LoadResourceKit> resourceKit_;
    std::unique_ptr<LoadStreamingAssetKit> streamingAssetKit_;
};

}  // namespace velmo

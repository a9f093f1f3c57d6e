#pragma once
// AtlasRegistry: the state behind VelmoResourceManager, one per engine: the atlases registered by name
// (shared by every kit; a name may be registered as none after a failed load), the names that ClearAll
// leaves alone, the resource kit's sprite cache, the cloud kit's server state, and the kits themselves.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "host/assets/Sprite.h"
#include "host/core/EngineService.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/net/BundleDownloadManager.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

class LoadCloudKit;
class LoadResourceKit;
class LoadStreamingAssetKit;

using AtlasMap = std::map<std::string, host::Ref<VelmoAtlas>, std::less<>>;
// Texture name -> (sprite name -> sprite).
using SpriteCache =
    std::map<std::string, std::map<std::string, host::Ref<host::Sprite>, std::less<>>, std::less<>>;

// The cloud kit's server: the download manager of the last SetupCloud, the bundle names its manifest
// listed, and the downloads in progress by atlas name.
struct CloudState {
    std::shared_ptr<host::BundleDownloadManager> manager;
    std::set<std::string, std::less<>> bundles;
    std::map<std::string, host::Task<host::BundleDownloadResult>, std::less<>> downloading;
};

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
    LoadCloudKit& cloudKit();
    // The streaming-asset kit if it has been made, else nullptr.
    LoadStreamingAssetKit* streamingAssetKitIfMade() { return streamingAssetKit_.get(); }

private:
    std::set<std::string, std::less<>> neverUnloadAtlas_;
    AtlasMap allAtlas_;
    SpriteCache allResourceSprite_;
    CloudState cloud_;
    std::unique_ptr<LoadResourceKit> resourceKit_;
    std::unique_ptr<LoadStreamingAssetKit> streamingAssetKit_;
    std::unique_ptr<LoadCloudKit> cloudKit_;
};

}  // namespace velmo

#pragma once
// LoadStreamingAssetKit: loads atlases from the bundles of the streaming-assets folder
// (<streaming-assets>/Android/<name>.bundle), one atlas per bundle, named like the bundle. Loads of one name
// that overlap share one bundle open. A bundle stays open while its atlas is registered; Clear releases it
// with everything loaded from it.
//
//   Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("101000");
//   if (atlas) front = atlas->GetSprite("front");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/AssetBundle.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/Task.h"
#include "kit/ResourceManager/AtlasSystem/AtlasRegistry.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

class LoadStreamingAssetKit {
public:
    explicit LoadStreamingAssetKit(AtlasMap& allAtlas);
    ~LoadStreamingAssetKit();
    LoadStreamingAssetKit(const LoadStreamingAssetKit&) = delete;
    LoadStreamingAssetKit& operator=(const LoadStreamingAssetKit&) = delete;

    // The registered atlas at once (none after an earlier failure); otherwise opens the bundle on a later
    // frame, registers its atlas (or none, with "Error At <name>" when the bundle cannot be opened).
    host::Task<host::Ref<VelmoAtlas>> LoadAtlasAsync(std::string bundleName);

    // The same load as a routine that checks once a frame and hands the result (atlas or none) to
    // `onResult` at its end. It differs from LoadAtlasAsync: a missing bundle is not logged, the bundle is
    // closed as soon as the atlas is loaded (the atlas and its sprites stay usable), and the name's
    // requests are forgotten at the end.
    //   StartRoutine(kit.LoadAtlasConroutine("101000", [this](Ref<VelmoAtlas> a) { atlas_ = a; }));
    host::Routine LoadAtlasConroutine(std::string bundleName,
                                      std::function<void(host::Ref<VelmoAtlas>)> onResult);

    // Unloads the name's bundle with every object loaded from it and forgets its requests; the registry is
    // not touched.
    void Clear(std::string_view atlasName);
    // The same for every bundle this kit opened.
    void ClearAll();

private:
    // The recorded request that opens the name's bundle, started when there is none.
    host::Task<host::Ref<host::AssetBundle>> BundleFileRequest(const std::string& bundleName);

    AtlasMap& allAtlas_;
    // The bundle-file request of each name; kept after completion, it is how the bundle is released.
    std::map<std::string, host::Task<host::Ref<host::AssetBundle>>, std::less<>>
        isBundleCreateRequestLoading_;
    // The atlas loaded from each bundle (nullptr when the bundle holds none of that name).
    std::map<std::string, std::unique_ptr<VelmoAtlas>, std::less<>> isBundleRequestLoading_;
    // Atlases of bundles the routine form closed: they live on like the objects loaded with them.
    std::vector<std::unique_ptr<VelmoAtlas>> keptAtlases_;
};

}  // namespace velmo

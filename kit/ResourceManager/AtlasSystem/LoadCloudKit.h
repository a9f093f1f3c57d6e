#pragma once
// LoadCloudKit: loads atlases from bundles a server offers, into the registry the other kits fill. The
// server lists its bundles in a manifest; a bundle is downloaded and verified into the temporary cache
// folder, which the asset service reads in place of the shipped bundle of that name.
//
//   StartRoutine(VelmoResourceManager::CloudKit().SetupCloud("https://cdn.example.com/bundles"));
//   ...   // once that routine ended
//   Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::CloudKit().LoadAtlasAsync("101000");
//
// Loads of one name that overlap share one download. A failed download registers the name as none. The
// manager, the listed names and the running downloads belong to the engine's AtlasRegistry.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/Task.h"
#include "kit/ResourceManager/AtlasSystem/AtlasRegistry.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

class LoadCloudKit {
public:
    // The cache folder's name under the temporary cache folder.
    static constexpr const char* kCacheFolderName = "CloudBundles";

    LoadCloudKit(AtlasMap& allAtlas, CloudState& cloud);
    ~LoadCloudKit();
    LoadCloudKit(const LoadCloudKit&) = delete;
    LoadCloudKit& operator=(const LoadCloudKit&) = delete;

    // A routine: a new download manager for the server (replacing an earlier one) fetches the manifest; on
    // success every bundle name it lists becomes a cloud bundle. A failure records nothing and logs nothing.
    host::Routine SetupCloud(std::string server);
    // Whether the manifest listed exactly that name.
    bool IsCloudBundle(std::string_view bundleName) const;

    // The registered atlas at once; otherwise downloads "<name>.bundle", opens it and registers its atlas
    // (none when the download or the open failed). The bundle is closed; the atlas and its assets live on.
    host::Task<host::Ref<VelmoAtlas>> LoadAtlasAsync(std::string bundleName);
    // The same load as a routine that checks once a frame and hands the result to `onResult` at its end.
    host::Routine LoadAtlasConroutine(std::string bundleName,
                                      std::function<void(host::Ref<VelmoAtlas>)> onResult);

    // Where downloads go: <temporary cache>/CloudBundles.
    static std::filesystem::path CacheFolder();

private:
    AtlasMap& allAtlas_;
    CloudState& cloud_;
    std::vector<std::unique_ptr<VelmoAtlas>> atlases_;  // the atlases it made, alive like their assets
};

}  // namespace velmo

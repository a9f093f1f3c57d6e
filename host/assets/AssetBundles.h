#pragma once
// AssetBundles: opens the bundles of the streaming-assets folder, <streaming-assets>/Android/<name>.bundle/,
// and owns them until they are unloaded. A bundle that BundleDownloadManager verified and stored in the
// downloaded-bundles folder, <folder>/<name>.bundle/, is opened in its place; when that copy cannot be read
// (one error line), the streaming-assets one is. A download in progress lives in a hidden folder of another
// name, so it is never opened.
//
// Opening is asynchronous: it completes on a later frame, on the main thread. Requests for a name that is
// being opened share that one load; a name already open completes with the open bundle. A missing or
// damaged bundle completes with none and writes one error line naming it.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "host/assets/AssetBundle.h"
#include "host/assets/BundleShelf.h"
#include "host/core/Engine.h"
#include "host/core/EngineService.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace host {

class AssetBundles : public EngineService {
public:
    explicit AssetBundles(Engine& engine);
    ~AssetBundles() override;

    // The service of the current engine.
    static AssetBundles& Current();

    // Defaults to $VELMO_STREAMING_ASSETS, else <folder of the executable>/streaming-assets.
    const std::filesystem::path& streamingAssetsPath() const { return streamingAssetsPath_; }
    void SetStreamingAssetsPath(std::filesystem::path path) { streamingAssetsPath_ = std::move(path); }
    // The download manager's cache folder; empty (the default): no downloaded bundles.
    const std::filesystem::path& downloadedBundlesPath() const { return downloadedBundlesPath_; }
    void SetDownloadedBundlesPath(std::filesystem::path path) { downloadedBundlesPath_ = std::move(path); }
    // Where the bundle of that name lives: the downloaded copy when there is one.
    std::filesystem::path BundlePath(std::string_view name) const;

    Task<Ref<AssetBundle>> LoadAsync(const std::string& name);
    // The open bundle of that name, or none.
    Ref<AssetBundle> Find(std::string_view name) const;

private:
    void Open(const std::string& name);

    Engine& engine_;
    std::filesystem::path streamingAssetsPath_;
    std::filesystem::path downloadedBundlesPath_;
    BundleShelf open_;
    std::map<std::string, TaskCompletionSource<Ref<AssetBundle>>, std::less<>> opening_;
};

}  // namespace host

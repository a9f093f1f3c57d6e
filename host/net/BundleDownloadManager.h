#pragma once
// BundleDownloadManager: brings bundles from a server into the cache folder.
//
//   BundleDownloadManager manager(Engine::Current().Service<HttpClient>(), cacheFolder);
//   manager.SetBaseAddress("https://cdn.example.com/bundles");
//   if (co_await manager.Initialize()) {                       // <base>/bundles.json
//       auto result = co_await manager.DownloadBundle("101000.bundle");
//       if (result.succeeded) OpenBundleFolder(result.folder);  // <cache>/101000.bundle
//   }
//
// A download fetches every file the manifest lists for the bundle (<base>/<name>/<path>), checks each
// against the manifest's size and SHA-256 sum, and only when all match puts the folder in place, replacing
// an earlier copy in one atomic exchange: the same layout as a local bundle. AssetBundles opens what is
// stored here when its downloadedBundlesPath is this cache folder. A failed download leaves the cache as it was. Bundles
// are data only: nothing in them is ever run. Nothing here writes to the log; results say what failed.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/core/Task.h"
#include "host/net/BundleManifest.h"

namespace host {

class HttpClient;

struct BundleDownloadResult {
    bool succeeded = false;
    std::filesystem::path folder;  // the verified bundle folder, when it succeeded
    std::string error;             // what went wrong, when it did not
};

class BundleDownloadManager {
public:
    static constexpr std::size_t kMaxManifestBytes = 4u * 1024u * 1024u;

    // The client must outlive every download.
    BundleDownloadManager(HttpClient& client, std::filesystem::path cacheFolder);

    // The server's folder of bundles, e.g. "https://cdn.example.com/bundles" (a trailing "/" is dropped).
    void SetBaseAddress(std::string address);
    const std::string& baseAddress() const { return baseAddress_; }
    const std::filesystem::path& cacheFolder() const { return cacheFolder_; }

    // Fetches the server's manifest; completes with whether it arrived and could be read. The manifest of a
    // failed fetch is none, also when an earlier one had arrived.
    Task<bool> Initialize();
    bool hasManifest() const { return state_->manifest.has_value(); }
    // The manifest when there is one, else an empty one.
    const BundleManifest& manifest() const;

    // Downloads and verifies the bundle the manifest lists under that name.
    Task<BundleDownloadResult> DownloadBundle(const std::string& name);

private:
    struct State {
        std::optional<BundleManifest> manifest;
    };

    HttpClient& client_;
    std::filesystem::path cacheFolder_;
    std::string baseAddress_;
    std::shared_ptr<State> state_;  // shared with fetches still running, which may outlive the manager
};

}  // namespace host

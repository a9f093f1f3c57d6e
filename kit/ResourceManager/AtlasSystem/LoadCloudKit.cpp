/*
 * Turns a server's bundles into registered atlases. SetupCloud installs a download manager and
 * records the names in its manifest; LoadAtlasAsync then downloads a bundle, opens it through the
 * asset service, builds the atlas and registers it. The manager, names and running downloads sit
 * in the shared CloudState, while the kit itself owns the atlases it made. A manager must be
 * installed before an atlas that is not yet registered can be loaded.
 */
#include "kit/ResourceManager/AtlasSystem/LoadCloudKit.h"

#include <utility>

#include "host/assets/AssetBundles.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/net/HttpClient.h"
#include "host/storage/StorageService.h"

namespace velmo {

LoadCloudKit::LoadCloudKit(AtlasMap& allAtlas, CloudState& cloud) : allAtlas_(allAtlas), cloud_(cloud) {}

LoadCloudKit::~LoadCloudKit() = default;

std::filesystem::path LoadCloudKit::CacheFolder() {
    return host::Engine::Current().Service<host::StorageService>().folders().temporaryCachePath() /
           kCacheFolderName;
}

host::Routine LoadCloudKit::SetupCloud(std::string server) {
    const std::filesystem::path cache = CacheFolder();
    // Downloaded bundles are opened by the asset service from the folder the manager fills.
    host::AssetBundles::Current().SetDownloadedBundlesPath(cache);
    auto manager = std::make_shared<host::BundleDownloadManager>(
        host::Engine::Current().Service<host::HttpClient>(), cache);
    manager->SetBaseAddress(std::move(server));
    // Stored before the manifest arrives, so loads can already reach this manager during the wait.
    // The local pointer keeps it alive if another SetupCloud replaces it meanwhile.
    cloud_.manager = manager;
    const host::Task<bool> initialising = manager->Initialize();
    while (!initialising.IsCompleted()) co_await host::NextFrame{};
    if (!initialising.Result() || !manager->hasManifest()) co_return;
    for (std::string& name : manager->manifest().bundleNames()) cloud_.bundles.insert(std::move(name));
}

bool LoadCloudKit::IsCloudBundle(std::string_view bundleName) const {
    return cloud_.bundles.contains(bundleName);
}

host::Task<host::Ref<VelmoAtlas>> LoadCloudKit::LoadAtlasAsync(std::string bundleName) {
    // A name registered as none also counts as found, so a failed load is not tried again while
    // that entry stands.
    if (auto registered = allAtlas_.find(bundleName); registered != allAtlas_.end())
        co_return registered->second;

    auto download = cloud_.downloading.find(bundleName);
    if (download == cloud_.downloading.end()) {
        // Nothing is registered on this path, so the same name can still be loaded once a manager
        // exists.
        if (!cloud_.manager) {
            host::Debug::LogError("LoadCloudKit: no cloud set up to load " + bundleName + " from");
            co_return nullptr;
        }
        download =
            cloud_.downloading.emplace(bundleName, cloud_.manager->DownloadBundle(bundleName + ".bundle"))
                .first;
    }
    // A copy of the task, because the load that finishes first erases the map entry while others
    // may still be waiting.
    const host::Task<host::BundleDownloadResult> request = download->second;
    const host::BundleDownloadResult downloaded = co_await request;

    // Loads that shared the download wait on; the first to finish registers, the others take its atlas.
    const auto registeredMeanwhile = [&]() -> const host::Ref<VelmoAtlas>* {
        // Returns a pointer so that "registered as none" (pointer to an empty Ref) stays distinct
        // from "not registered" (nullptr).
        auto registered = allAtlas_.find(bundleName);
        return registered == allAtlas_.end() ? nullptr : &registered->second;
    };
    // Checked after each co_await, since another load of the name can finish during either wait.
    // Without the check a second atlas would replace the one already handed out.
    if (const auto* registered = registeredMeanwhile()) co_return *registered;
    host::Ref<VelmoAtlas> result;
    host::Ref<host::AssetBundle> bundle;
    if (downloaded.succeeded) bundle = co_await host::AssetBundles::Current().LoadAsync(bundleName);
    if (const auto* registered = registeredMeanwhile()) co_return *registered;
    if (bundle) {
        std::unique_ptr<VelmoAtlas> atlas = VelmoAtlas::FromBundle(*bundle);
        atlas->Setup();
        result = atlas.get();
        atlases_.push_back(std::move(atlas));
    }
    // Reached with an empty result too, when the download or the open failed. There is no wait
    // between this and the erase, so no other coroutine on this thread sees the name both
    // unregistered and without a download.
    allAtlas_.insert_or_assign(bundleName, result);
    cloud_.downloading.erase(bundleName);
    // Passing false closes the bundle but keeps its loaded sprites and texts, which the atlas
    // still refers to.
    if (bundle) bundle->Unload(false);
    co_return result;
}

host::Routine LoadCloudKit::LoadAtlasConroutine(std::string bundleName,
                                                std::function<void(host::Ref<VelmoAtlas>)> onResult) {
    const host::Task<host::Ref<VelmoAtlas>> load = LoadAtlasAsync(std::move(bundleName));
    while (!load.IsCompleted()) co_await host::NextFrame{};
    if (onResult) onResult(load.Result());
}

}  // namespace velmo

/*
 * Opens streaming-asset bundles and registers the atlas found in each. One map holds the open
 * request per name, a second the atlas built from it, and both loading forms share them.
 * LoadAtlasAsync leaves the bundle open with its entries in place, which is what Clear and
 * ClearAll later use to release it. The routine form closes the bundle itself, moves the atlas to
 * keptAtlases_ and drops both entries.
 */
#include "kit/ResourceManager/AtlasSystem/LoadStreamingAssetKit.h"

#include <utility>

#include "host/assets/AssetBundles.h"
#include "host/core/Debug.h"

namespace velmo {

LoadStreamingAssetKit::LoadStreamingAssetKit(AtlasMap& allAtlas) : allAtlas_(allAtlas) {}

LoadStreamingAssetKit::~LoadStreamingAssetKit() = default;

// Completed requests are returned as well, so a bundle that is still open is not opened a second
// time. The caller gets a task of its own and can keep waiting after the map entry is erased.
host::Task<host::Ref<host::AssetBundle>> LoadStreamingAssetKit::BundleFileRequest(
    const std::string& bundleName) {
    auto file = isBundleCreateRequestLoading_.find(bundleName);
    if (file == isBundleCreateRequestLoading_.end())
        file = isBundleCreateRequestLoading_
                   .emplace(bundleName, host::AssetBundles::Current().LoadAsync(bundleName))
                   .first;
    return file->second;
}

host::Task<host::Ref<VelmoAtlas>> LoadStreamingAssetKit::LoadAtlasAsync(std::string bundleName) {
    if (auto registered = allAtlas_.find(bundleName); registered != allAtlas_.end())
        co_return registered->second;

    const host::Task<host::Ref<host::AssetBundle>> request = BundleFileRequest(bundleName);
    const host::Ref<host::AssetBundle> bundle = co_await request;

    // The maps may have changed while this load waited: look the name up again.
    host::Ref<VelmoAtlas> result;
    if (bundle) {
        // Clear or the routine form may have erased the request during the wait. Putting it back
        // lets a later Clear find the bundle; an entry already there is left alone.
        isBundleCreateRequestLoading_.try_emplace(bundleName, request);
        auto atlas = isBundleRequestLoading_.find(bundleName);
        if (atlas == isBundleRequestLoading_.end()) {
            std::unique_ptr<VelmoAtlas> made;
            // A bundle whose atlas has another name yields nullptr. That is stored too, so
            // overlapping loads share the outcome, and the name ends up registered as none.
            if (bundle->atlasName() == bundleName) made = VelmoAtlas::FromBundle(*bundle);
            atlas = isBundleRequestLoading_.emplace(bundleName, std::move(made)).first;
        }
        if (atlas->second) {
            atlas->second->Setup();
            result = atlas->second.get();
        }
    } else {
        host::Debug::LogError("Error At " + bundleName);
    }
    allAtlas_.insert_or_assign(bundleName, result);
    co_return result;
}

host::Routine LoadStreamingAssetKit::LoadAtlasConroutine(
    std::string bundleName, std::function<void(host::Ref<VelmoAtlas>)> onResult) {
    // For a name already registered the callback runs before the routine waits for a frame, with
    // none if that is what was registered.
    if (auto registered = allAtlas_.find(bundleName); registered != allAtlas_.end()) {
        if (onResult) onResult(registered->second);
        co_return;
    }
    const host::Task<host::Ref<host::AssetBundle>> request = BundleFileRequest(bundleName);
    while (!request.IsCompleted()) co_await host::NextFrame{};
    const host::Ref<host::AssetBundle> bundle = request.Result();

    host::Ref<VelmoAtlas> result;
    if (bundle) {
        std::unique_ptr<VelmoAtlas> atlas;
        // Takes over the atlas LoadAtlasAsync may have built meanwhile. Moving the unique_ptr
        // keeps the object at its address, so references handed out earlier still point to it.
        if (auto loaded = isBundleRequestLoading_.find(bundleName); loaded != isBundleRequestLoading_.end())
            atlas = std::move(loaded->second);
        else if (bundle->atlasName() == bundleName)
            atlas = VelmoAtlas::FromBundle(*bundle);
        if (atlas) {
            atlas->Setup();
            result = atlas.get();
            // Ownership goes to the kit for its lifetime, since the map entry is dropped below and
            // the registry holds only a Ref.
            keptAtlases_.push_back(std::move(atlas));
        }
        bundle->Unload(false);
    }
    isBundleCreateRequestLoading_.erase(bundleName);
    isBundleRequestLoading_.erase(bundleName);
    allAtlas_.insert_or_assign(bundleName, result);
    if (onResult) onResult(result);
}

// Works only for names with a recorded request; atlases loaded by the routine form have none left
// and stay alive.
void LoadStreamingAssetKit::Clear(std::string_view atlasName) {
    auto file = isBundleCreateRequestLoading_.find(atlasName);
    if (file == isBundleCreateRequestLoading_.end()) return;
    // Result is read only from a finished request. One still running is merely forgotten here, and
    // a LoadAtlasAsync waiting on it records it again when it resumes.
    const host::Ref<host::AssetBundle> bundle = file->second.IsCompleted() ? file->second.Result() : nullptr;
    isBundleCreateRequestLoading_.erase(file);
    if (auto atlas = isBundleRequestLoading_.find(atlasName); atlas != isBundleRequestLoading_.end())
        isBundleRequestLoading_.erase(atlas);
    // Passing true destroys the loaded sprites and texts too. The bundle Ref was taken before the
    // erase, which drops the request it came from.
    if (bundle) bundle->Unload(true);
}

void LoadStreamingAssetKit::ClearAll() {
    // The requests are moved out first, so the kit's maps are already empty when the bundles
    // unload. The clear after it is needed because a moved-from map has no guaranteed content.
    auto files = std::move(isBundleCreateRequestLoading_);
    isBundleCreateRequestLoading_.clear();
    isBundleRequestLoading_.clear();
    for (auto& [name, request] : files) {
        const host::Ref<host::AssetBundle> bundle = request.IsCompleted() ? request.Result() : nullptr;
        if (bundle) bundle->Unload(true);
    }
}

}  // namespace velmo

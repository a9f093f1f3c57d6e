/*
 * Owns the opened bundles in a map and hands out Refs to them; the unload handler set in Add leads
 * back to Release, which takes the bundle out of the map.
 */
#include "host/assets/BundleShelf.h"

#include <utility>

namespace host {

Ref<AssetBundle> BundleShelf::Find(std::string_view key) const {
    auto it = bundles_.find(key);
    return it == bundles_.end() ? Ref<AssetBundle>() : Ref<AssetBundle>(it->second.get());
}

Ref<AssetBundle> BundleShelf::Add(std::string key, std::unique_ptr<AssetBundle> bundle) {
    // The handler captures this, so the shelf must stay at its address while it holds bundles.
    bundle->SetUnloadHandler([this](AssetBundle& b, bool all) { Release(b, all); });
    Ref<AssetBundle> added(bundle.get());
    bundles_[std::move(key)] = std::move(bundle);
    return added;
}

void BundleShelf::Release(AssetBundle& bundle, bool unloadAllObjects) {
    for (auto it = bundles_.begin(); it != bundles_.end(); ++it) {
        if (it->second.get() != &bundle) continue;
        // The assets must be moved out before the erase, which destroys the bundle and whatever it
        // still owns.
        if (!unloadAllObjects)
            for (auto& asset : bundle.TakeAssets()) kept_.push_back(std::move(asset));
        // Afterwards both the iterator and the bundle reference are dead, so the loop must not go
        // on.
        bundles_.erase(it);
        return;
    }
}

}  // namespace host

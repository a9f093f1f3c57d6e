#pragma once
// BundleShelf: the opened bundles of an owner, by key. A bundle's Unload comes back here: the bundle goes,
// and its assets go with it or stay on the shelf (until the shelf goes) when unloaded without its objects.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/AssetBundle.h"
#include "host/core/Ref.h"

namespace host {

class BundleShelf {
public:
    BundleShelf() = default;
    BundleShelf(const BundleShelf&) = delete;
    BundleShelf& operator=(const BundleShelf&) = delete;

    Ref<AssetBundle> Find(std::string_view key) const;
    Ref<AssetBundle> Add(std::string key, std::unique_ptr<AssetBundle> bundle);

private:
    void Release(AssetBundle& bundle, bool unloadAllObjects);

    std::map<std::string, std::unique_ptr<AssetBundle>, std::less<>> bundles_;
    std::vector<std::unique_ptr<Object>> kept_;
};

}  // namespace host

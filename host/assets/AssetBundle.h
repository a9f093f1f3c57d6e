#pragma once
// AssetBundle: an opened bundle folder, holding one atlas: its sheets, sprites, text assets, audio clips
// and template names. The bundle owns every asset it loaded; unloading it with its objects destroys them,
// so Refs to them read as none.
//
//   Task<Ref<AssetBundle>> open = AssetBundles::Current().LoadAsync("101000");
//   Ref<AssetBundle> bundle = co_await open;
//   if (bundle) Ref<Sprite> front = bundle->LoadAsset<Sprite>("front");
//
// Bundles are opened by the AssetBundles service; folders of the built-in resources are read into the same
// type by Resources (see Resources::Load<AssetBundle>).

#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/BundleContents.h"
#include "host/assets/Sprite.h"
#include "host/assets/TextAsset.h"
#include "host/assets/Texture2D.h"
#include "host/audio/AudioClip.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"

namespace host {

template <class T>
concept BundleAsset = std::same_as<T, Sprite> || std::same_as<T, Texture2D> || std::same_as<T, TextAsset> ||
    std::same_as<T, AudioClip>;

class AssetBundle : public Object {
public:
    // Called by Unload with the bundle and the flag; the owner then destroys the bundle.
    using UnloadHandler = std::function<void(AssetBundle&, bool unloadAllObjects)>;

    // Makes the assets. Of two entries of one kind with one name the later is kept.
    explicit AssetBundle(const BundleContents& contents);
    ~AssetBundle() override;

    // The name of the atlas the bundle holds (the manifest's "atlas").
    const std::string& atlasName() const { return atlasName_; }

    // The asset of that type and name, or none.
    template <BundleAsset T>
    Ref<T> LoadAsset(std::string_view name) const;
    // Every asset of that type, in manifest order.
    template <BundleAsset T>
    std::vector<Ref<T>> LoadAllAssets() const;
    // The names of the sprites, texts and audio clips, in that order.
    std::vector<std::string> GetAllAssetNames() const;
    // The atlas's template names; each resolves through Engine::templates().Has(name).
    const std::vector<std::string>& templateNames() const { return templateNames_; }

    // Releases the bundle (Refs to it read as none). With unloadAllObjects its assets are destroyed too;
    // without, they stay usable until the engine shuts down.
    void Unload(bool unloadAllObjects);

    // For the owner: how Unload reaches it, and the assets it keeps when the bundle goes without them.
    void SetUnloadHandler(UnloadHandler handler) { unloadHandler_ = std::move(handler); }
    std::vector<std::unique_ptr<Object>> TakeAssets();

private:
    template <class T>
    struct Store {
        std::vector<std::unique_ptr<T>> all;  // manifest order
        std::map<std::string, T*, std::less<>> byName;
        void Add(std::unique_ptr<T> asset);
    };
    template <class T>
    const Store<T>& store() const;

    std::string atlasName_;
    Store<Texture2D> textures_;
    Store<Sprite> sprites_;
    Store<TextAsset> texts_;
    Store<AudioClip> clips_;
    std::vector<std::string> templateNames_;
    UnloadHandler unloadHandler_;
};

}  // namespace host

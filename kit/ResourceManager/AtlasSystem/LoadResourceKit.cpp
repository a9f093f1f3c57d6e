/*
 * Loads atlases, sprites and texts from built-in resources. Both atlas loaders look in the shared
 * registry by key first, then go through AtlasOf, which keeps one atlas object per path. Sprites
 * take a separate route through the cache shared with the registry, filled one texture at a time.
 */
#include "kit/ResourceManager/AtlasSystem/LoadResourceKit.h"

#include "host/assets/TextAsset.h"
#include "host/core/Debug.h"

namespace velmo {

LoadResourceKit::LoadResourceKit(AtlasMap& allAtlas, SpriteCache& allSprites)
    : allAtlas_(allAtlas), allSprites_(allSprites) {}

LoadResourceKit::~LoadResourceKit() = default;

// Two keys that name the same path get the same atlas object. The empty folder is turned away
// before the map is touched, so a missing path leaves no entry and can be looked up again. Setup
// runs on every call and rebuilds the lookups of an atlas already in use.
host::Ref<VelmoAtlas> LoadResourceKit::AtlasOf(const std::string& path,
                                               const host::Ref<host::AssetBundle>& folder) {
    if (!folder) return {};
    auto it = atlasByPath_.find(path);
    if (it == atlasByPath_.end()) it = atlasByPath_.emplace(path, VelmoAtlas::FromBundle(*folder)).first;
    it->second->Setup();
    return it->second.get();
}

host::Ref<VelmoAtlas> LoadResourceKit::LoadAtlas(std::string_view path, const std::string& key) {
    if (auto registered = allAtlas_.find(key); registered != allAtlas_.end()) return registered->second;
    const std::string resourcePath(path);
    host::Ref<VelmoAtlas> atlas =
        AtlasOf(resourcePath, host::Resources::Load<host::AssetBundle>(resourcePath));
    // Stores an empty atlas as well, so after one miss both loaders return none for this key
    // without reading resources again.
    allAtlas_.insert_or_assign(key, atlas);
    return atlas;
}

host::Task<host::Ref<VelmoAtlas>> LoadResourceKit::LoadAtlasAsync(std::string path, std::string key) {
    if (auto registered = allAtlas_.find(key); registered != allAtlas_.end()) co_return registered->second;

    // The first caller for a key starts the request and logs it; callers arriving before it ends
    // join that request.
    auto running = isLoadingAtlasFromResource_.find(key);
    if (running == isLoadingAtlasFromResource_.end()) {
        host::Debug::LogWarning("load resource " + path);
        running =
            isLoadingAtlasFromResource_.emplace(key, host::Resources::LoadAsync<host::AssetBundle>(path))
                .first;
    }
    // Copied out of the map because whichever load resumes first erases the entry below.
    const host::Task<host::Ref<host::AssetBundle>> request = running->second;
    const host::Ref<host::AssetBundle> folder = co_await request;

    host::Ref<VelmoAtlas> atlas = AtlasOf(path, folder);
    // A miss is left unregistered, unlike in LoadAtlas, so the next call starts a fresh request.
    if (atlas) allAtlas_.insert_or_assign(key, atlas);
    isLoadingAtlasFromResource_.erase(key);
    co_return atlas;
}

host::Routine LoadResourceKit::LoadAtlasConroutine(std::string path, std::string key,
                                                   std::function<void(host::Ref<VelmoAtlas>)> onResult) {
    const host::Task<host::Ref<VelmoAtlas>> load = LoadAtlasAsync(std::move(path), std::move(key));
    while (!load.IsCompleted()) co_await host::NextFrame{};
    if (onResult) onResult(load.Result());
}

// The cache is keyed by texture alone, so the path matters only on the first call. For example,
// after a call with path "a" and texture "t", a call with path "b" and texture "t" still searches
// the sprites read from "a".
host::Ref<host::Sprite> LoadResourceKit::LoadSprite(std::string_view path, const std::string& texture,
                                                    std::string_view spriteName) {
    auto cached = allSprites_.find(texture);
    if (cached == allSprites_.end()) {
        // The entry is made before reading, so a path with no sprites leaves an empty map that
        // counts as cached.
        cached = allSprites_.emplace(texture, SpriteCache::mapped_type{}).first;
        for (const auto& sprite : host::Resources::LoadAll<host::Sprite>(path))
            if (sprite) cached->second.insert_or_assign(sprite->name(), sprite);
    }
    auto sprite = cached->second.find(spriteName);
    return sprite == cached->second.end() ? host::Ref<host::Sprite>() : sprite->second;
}

std::optional<std::string> LoadResourceKit::LoadText(std::string_view path) {
    const host::Ref<host::TextAsset> text = host::Resources::Load<host::TextAsset>(path);
    // No value means the asset is missing; an asset with empty text gives an empty string instead.
    if (!text) return std::nullopt;
    return text->text();
}

}  // namespace velmo

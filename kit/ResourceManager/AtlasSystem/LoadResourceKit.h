#pragma once
// LoadResourceKit: atlases, sprites, texts and assets from the application's built-in resources, by path
// (see host::Resources). Atlases are registered under a key of the caller's choice in the shared registry;
// sprites are cached by texture name for the whole process.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/assets/AssetBundle.h"
#include "host/assets/Resources.h"
#include "host/assets/Sprite.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/Task.h"
#include "kit/ResourceManager/AtlasSystem/AtlasRegistry.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

namespace velmo {

class LoadResourceKit {
public:
    LoadResourceKit(AtlasMap& allAtlas, SpriteCache& allSprites);
    ~LoadResourceKit();
    LoadResourceKit(const LoadResourceKit&) = delete;
    LoadResourceKit& operator=(const LoadResourceKit&) = delete;

    // The atlas registered under `key`; otherwise the one at `path`, registered under `key` whether it was
    // found or not (a missing atlas is remembered as none).
    host::Ref<VelmoAtlas> LoadAtlas(std::string_view path, const std::string& key);
    // The same on a later frame; loads of one key share one request, and a missing atlas is not registered.
    host::Task<host::Ref<VelmoAtlas>> LoadAtlasAsync(std::string path, std::string key);

    // LoadAtlasAsync as a routine that checks once a frame and hands the atlas (or none) to `onResult`.
    host::Routine LoadAtlasConroutine(std::string path, std::string key,
                                      std::function<void(host::Ref<VelmoAtlas>)> onResult);

    // The sprite of that name among the sprites at `path`, cached under `texture`. A texture is read once
    // per process, even when nothing was found at its path.
    host::Ref<host::Sprite> LoadSprite(std::string_view path, const std::string& texture,
                                       std::string_view spriteName);

    // The text of the text asset at `path`, or none.
    static std::optional<std::string> LoadText(std::string_view path);
    // The asset of type T at `path`, or none.
    template <host::BundleAsset T>
    static host::Ref<T> LoadTemplate(std::string_view path) {
        return host::Resources::Load<T>(path);
    }

private:
    // The set-up atlas of a resource folder; one per path, kept as long as the folder.
    host::Ref<VelmoAtlas> AtlasOf(const std::string& path, const host::Ref<host::AssetBundle>& folder);

    AtlasMap& allAtlas_;
    SpriteCache& allSprites_;
    std::map<std::string, host::Task<host::Ref<host::AssetBundle>>, std::less<>> isLoadingAtlasFromResource_;
    std::map<std::string, std::unique_ptr<VelmoAtlas>, std::less<>> atlasByPath_;
};

}  // namespace velmo

#pragma once
// Resources: the built-in resources, loaded by path. A path P ("UI/Loading", '/'-separated, no extension)
// names the folder <root>/Resources/P/, which has the form of a bundle folder. At P there are:
//   - the atlas: Load<AssetBundle>(P), the whole folder;
//   - the sprites: LoadAll<Sprite>(P), every sprite of the folder in manifest order;
//   - the sprite, text asset or audio clip named like the last part of P:
//   Load<Sprite|TextAsset|AudioClip>(P).
// A folder is read once and kept; later loads of it return the same objects. A missing folder yields none
// quietly; a damaged one yields none and writes an error line naming the path.

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/assets/AssetBundle.h"
#include "host/assets/AsyncOperation.h"
#include "host/assets/BundleShelf.h"
#include "host/core/Engine.h"
#include "host/core/EngineService.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace host {

template <class T>
concept ResourceAsset = BundleAsset<T> || std::same_as<T, AssetBundle>;

class Resources : public EngineService {
public:
    explicit Resources(Engine& engine);
    ~Resources() override;

    static Resources& Current();

    template <ResourceAsset T>
    static Ref<T> Load(std::string_view path);
    // Completes on a later frame, on the main thread.
    template <ResourceAsset T>
    static Task<Ref<T>> LoadAsync(std::string_view path);
    template <BundleAsset T>
    static std::vector<Ref<T>> LoadAll(std::string_view path);

    // Completes on a later frame. Assets are released only with their bundles (nothing can tell which
    // assets a weak Ref still wants), so this frees nothing.
    static AsyncOperation UnloadUnusedAssets();

    // The folder that holds Resources/: the streaming-assets folder unless set.
    std::filesystem::path root() const;
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The folder at the path, read on first use; none when missing or damaged.
    Ref<AssetBundle> Folder(std::string_view path);

private:
    Engine& engine_;
    std::filesystem::path root_;
    BundleShelf folders_;
};

namespace detail {
// The last '/'-separated part of a resource path.
std::string_view LastPathPart(std::string_view path);
}  // namespace detail

template <ResourceAsset T>
Ref<T> Resources::Load(std::string_view path) {
    Ref<AssetBundle> folder = Current().Folder(path);
    if (!folder) return {};
    if constexpr (std::is_same_v<T, AssetBundle>)
        return folder;
    else
        return folder->LoadAsset<T>(detail::LastPathPart(path));
}

template <ResourceAsset T>
Task<Ref<T>> Resources::LoadAsync(std::string_view path) {
    TaskCompletionSource<Ref<T>> request;
    Current().engine_.Post([request, p = std::string(path)]() mutable { request.SetResult(Load<T>(p)); });
    return request.GetTask();
}

template <BundleAsset T>
std::vector<Ref<T>> Resources::LoadAll(std::string_view path) {
    Ref<AssetBundle> folder = Current().Folder(path);
    if (!folder) return {};
    return folder->LoadAllAssets<T>();
}

}  // namespace host

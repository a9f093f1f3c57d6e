/*
 * Turns the plain data of a bundle into asset objects and hands out Refs to them by type and name.
 * Each asset kind has its own store: a vector that owns the objects and a map from name to raw
 * pointer, which must change together. The constructor fills the stores and the load methods only
 * look things up in them. At the end the assets either die with the bundle or are moved out by
 * TakeAssets.
 */
#include "host/assets/AssetBundle.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "host/audio/AudioFileProbe.h"

namespace host {

// Adding a, b and then a second a leaves b, a: the replacement goes to the end and does not take
// the earlier one's place.
template <class T>
void AssetBundle::Store<T>::Add(std::unique_ptr<T> asset) {
    auto found = byName.find(asset->name());
    if (found != byName.end()) {
        // The later entry of a name wins; the earlier one goes.
        T* earlier = found->second;
        // The old key has to go, because emplace below would leave an existing entry as it is,
        // pointing at a destroyed asset.
        byName.erase(found);
        all.erase(
            std::find_if(all.begin(), all.end(), [earlier](const auto& a) { return a.get() == earlier; }));
    }
    // Must come before the move, which leaves asset null.
    byName.emplace(asset->name(), asset.get());
    all.push_back(std::move(asset));
}

// The last branch serves AudioClip. A further asset kind needs its own branch here, a place in the
// BundleAsset concept and its instantiations below.
template <class T>
const AssetBundle::Store<T>& AssetBundle::store() const {
    if constexpr (std::is_same_v<T, Texture2D>)
        return textures_;
    else if constexpr (std::is_same_v<T, Sprite>)
        return sprites_;
    else if constexpr (std::is_same_v<T, TextAsset>)
        return texts_;
    else
        return clips_;
}

AssetBundle::AssetBundle(const BundleContents& contents)
    : atlasName_(contents.atlas), templateNames_(contents.templates) {
    SetName(contents.name);
    // Sheets are kept by index (the sprites point at them), not by name.
    std::vector<Texture2D*> sheets;
    // The index keeps names distinct, as in "101000/sheet-0" and "101000/sheet-1". Add therefore
    // never drops a sheet, and the raw pointers gathered here stay valid for the sprites.
    for (std::size_t i = 0; i < contents.sheets.size(); ++i) {
        const auto& s = contents.sheets[i];
        auto texture = std::make_unique<Texture2D>(contents.name + "/sheet-" + std::to_string(i), s.file,
                                                   s.width, s.height);
        sheets.push_back(texture.get());
        textures_.Add(std::move(texture));
    }
    // Runs after the sheets exist, since each sprite refers to one. The sheet number must lie from
    // 0 to sheets.size() - 1.
    for (const auto& s : contents.sprites)
        sprites_.Add(
            std::make_unique<Sprite>(s.name, Ref<Texture2D>(sheets[std::size_t(s.sheet)]), s.settings));
    for (const auto& t : contents.texts) texts_.Add(std::make_unique<TextAsset>(t.name, t.content));
    for (const auto& a : contents.audio)
        clips_.Add(std::make_unique<AudioClip>(a.name, a.file, a.format, AudioFileProbe::Length(a.file, a.format)));
}

AssetBundle::~AssetBundle() = default;

// Reads no file, as the assets were made with the bundle. The map's std::less<> lets a string_view
// be looked up without building a string.
template <BundleAsset T>
Ref<T> AssetBundle::LoadAsset(std::string_view name) const {
    const auto& s = store<T>();
    auto found = s.byName.find(name);
    return found == s.byName.end() ? Ref<T>() : Ref<T>(found->second);
}

template <BundleAsset T>
std::vector<Ref<T>> AssetBundle::LoadAllAssets() const {
    const auto& s = store<T>();
    std::vector<Ref<T>> out;
    out.reserve(s.all.size());
    for (const auto& a : s.all) out.emplace_back(a.get());
    return out;
}

// The template bodies are in this source file, so other files can link only to the types
// instantiated here.
template Ref<Texture2D> AssetBundle::LoadAsset<Texture2D>(std::string_view) const;
template Ref<Sprite> AssetBundle::LoadAsset<Sprite>(std::string_view) const;
template Ref<TextAsset> AssetBundle::LoadAsset<TextAsset>(std::string_view) const;
template Ref<AudioClip> AssetBundle::LoadAsset<AudioClip>(std::string_view) const;
template std::vector<Ref<Texture2D>> AssetBundle::LoadAllAssets<Texture2D>() const;
template std::vector<Ref<Sprite>> AssetBundle::LoadAllAssets<Sprite>() const;
template std::vector<Ref<TextAsset>> AssetBundle::LoadAllAssets<TextAsset>() const;
template std::vector<Ref<AudioClip>> AssetBundle::LoadAllAssets<AudioClip>() const;

// Sheets are left out; their names are made up by the constructor.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& s : sprites_.all) names.push_back(s->name());
    for (const auto& t : texts_.all) names.push_back(t->name());
    for (const auto& c : clips_.all) names.push_back(c->name());
    return names;
}

// Destroys nothing itself: without a handler the call has no effect.
void AssetBundle::Unload(bool unloadAllObjects) {
    // The handler destroys this bundle: keep it on the stack and touch nothing afterwards.
    UnloadHandler handler = unloadHandler_;
    if (handler) handler(*this, unloadAllObjects);
}

// Ownership passes to the caller. Clearing both containers matters: the vectors would otherwise
// keep null pointers that GetAllAssetNames dereferences, and the maps would point at assets the
// bundle no longer owns.
std::vector<std::unique_ptr<Object>> AssetBundle::TakeAssets() {
    std::vector<std::unique_ptr<Object>> taken;
    auto take = [&taken](auto& s) {
        for (auto& a : s.all) taken.push_back(std::move(a));
        s.all.clear();
        s.byName.clear();
    };
    take(sprites_);
    take(textures_);
    take(texts_);
    take(clips_);
    return taken;
}

}  // namespace host

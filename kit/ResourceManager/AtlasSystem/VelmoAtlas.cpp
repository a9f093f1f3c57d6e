/*
 * Holds a bundle's content as ordered lists and answers name lookups from maps. FromBundle fills
 * only the lists, so a loader must call Setup before handing the atlas out.
 */
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"

#include <utility>

namespace velmo {

VelmoAtlas::VelmoAtlas(std::string name, std::vector<host::Ref<host::Sprite>> sprites,
                       std::vector<std::string> templates, std::vector<host::Ref<host::TextAsset>> texts)
    : lstSprites_(std::move(sprites)), lstTemplates_(std::move(templates)), lstTexts_(std::move(texts)) {
    SetName(name);
}

std::unique_ptr<VelmoAtlas> VelmoAtlas::FromBundle(const host::AssetBundle& bundle) {
    return std::make_unique<VelmoAtlas>(bundle.atlasName(), bundle.LoadAllAssets<host::Sprite>(),
                                        bundle.templateNames(), bundle.LoadAllAssets<host::TextAsset>());
}

void VelmoAtlas::Setup() {
    // Emptied first so that a repeated Setup leaves no names behind that the lists no longer hold.
    dicSprite_.clear();
    dicTemplate_.clear();
    dicText_.clear();
    // With sprites named "front" at positions 0 and 3, GetSprite("front") gives the one at 3,
    // while LstSprites still shows both.
    for (const auto& sprite : lstSprites_)
        if (sprite) dicSprite_.insert_or_assign(sprite->name(), sprite);
    for (const auto& name : lstTemplates_)
        if (!name.empty()) dicTemplate_.insert_or_assign(name, name);
    for (const auto& text : lstTexts_)
        if (text) dicText_.insert_or_assign(text->name(), text);
}

host::Ref<host::Sprite> VelmoAtlas::GetSprite(std::string_view spriteName) const {
    auto it = dicSprite_.find(spriteName);
    return it == dicSprite_.end() ? host::Ref<host::Sprite>() : it->second;
}

std::string VelmoAtlas::GetTemplate(std::string_view templateName) const {
    auto it = dicTemplate_.find(templateName);
    return it == dicTemplate_.end() ? std::string() : it->second;
}

std::string VelmoAtlas::GetText(std::string_view fileName) const {
    auto it = dicText_.find(fileName);
    // The second test covers a text whose bundle was unloaded after Setup: its name is still in
    // the map but its Ref reads as none.
    if (it == dicText_.end() || !it->second) return {};
    return it->second->text();
}

}  // namespace velmo

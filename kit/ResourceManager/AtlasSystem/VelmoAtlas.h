#pragma once
// VelmoAtlas: the sprites, object templates and text assets of one bundle, looked up by name. The lists
// are the atlas's content; Setup builds the lookups from them (lookups before Setup find nothing). Names are
// compared exactly; of two entries with one name the later wins.
//
// The atlas does not own its sprites and texts: its bundle does. Once the bundle is unloaded they read as
// none, and so does the atlas itself once its loader releases it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/AssetBundle.h"
#include "host/assets/Sprite.h"
#include "host/assets/TextAsset.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"

namespace velmo {

class VelmoAtlas : public host::Object {
public:
    VelmoAtlas(std::string name, std::vector<host::Ref<host::Sprite>> sprites,
               std::vector<std::string> templates, std::vector<host::Ref<host::TextAsset>> texts);
    // The atlas of a bundle (or resource folder): every sprite and text in manifest order, and its templates.
    static std::unique_ptr<VelmoAtlas> FromBundle(const host::AssetBundle& bundle);

    const std::vector<host::Ref<host::Sprite>>& LstSprites() const { return lstSprites_; }
    const std::vector<std::string>& LstTemplates() const { return lstTemplates_; }
    const std::vector<host::Ref<host::TextAsset>>& LstTexts() const { return lstTexts_; }

    // Rebuilds the lookups from the lists, skipping empty slots.
    void Setup();

    // The sprite, or none.
    host::Ref<host::Sprite> GetSprite(std::string_view spriteName) const;
    // The name to instantiate the template by (Object::Instantiate), or the empty text when none.
    std::string GetTemplate(std::string_view templateName) const;
    // The text of the named text asset; the empty text when there is none.
    std::string GetText(std::string_view fileName) const;

private:
    std::vector<host::Ref<host::Sprite>> lstSprites_;
    std::vector<std::string> lstTemplates_;
    std::vector<host::Ref<host::TextAsset>> lstTexts_;
    std::map<std::string, host::Ref<host::Sprite>, std::less<>> dicSprite_;
    std::map<std::string, std::string, std::less<>> dicTemplate_;
    std::map<std::string, host::Ref<host::TextAsset>, std::less<>> dicText_;
};

}  // namespace velmo

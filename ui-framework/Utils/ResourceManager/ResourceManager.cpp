/*
 * Resolves a sprite in two steps, a linear search for the atlas entry and then a load from its
 * bundle, with a separate error for each step that can fail.
 */
#include "ui-framework/Utils/ResourceManager/ResourceManager.h"

#include <string>

#include "host/core/Debug.h"

namespace tarn::utils {

host::Ref<host::Sprite> ResourceManager::GetSpriteByName(std::string_view atlasName,
                                                         std::string_view spriteName) const {
    const SpriteAtlasData* found = nullptr;
    if (AtlasDatabase) {
        for (const SpriteAtlasData& entry : AtlasDatabase->Database()) {
            if (entry.name == atlasName) {
                found = &entry;
                break;
            }
        }
    }
    if (!found) {
        host::Debug::LogError("Cannot find atlas " + std::string(atlasName));
        return nullptr;
    }
    // An entry with an empty atlas reference takes the same error path as a sprite that fails to
    // load.
    host::Ref<host::Sprite> sprite = found->atlas ? found->atlas->LoadAsset<host::Sprite>(spriteName) : nullptr;
    if (!sprite) {
        host::Debug::LogError("Cannot find sprite " + std::string(spriteName) + " in atlas " + std::string(atlasName));
        return nullptr;
    }
    return sprite;
}

}  // namespace tarn::utils

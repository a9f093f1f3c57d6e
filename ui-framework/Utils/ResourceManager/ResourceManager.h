#pragma once
// ResourceManager: looks sprites up by atlas name and sprite name in the scene's atlas database. Misses
// write one error line and answer none.

#include <optional>
#include <string_view>

#include "host/assets/Sprite.h"
#include "host/core/Ref.h"
#include "ui-framework/Utils/ManualSingletonActor.h"
#include "ui-framework/Utils/ResourceManager/AtlasDatabase.h"

namespace tarn::utils {

class ResourceManager : public ManualSingletonActor<ResourceManager> {
public:
    // Set in the scene data; with none, every atlas is missing.
    std::optional<tarn::utils::AtlasDatabase> AtlasDatabase;

    // The sprite of the first atlas of that name (compared exactly).
    host::Ref<host::Sprite> GetSpriteByName(std::string_view atlasName, std::string_view spriteName) const;
};

}  // namespace tarn::utils

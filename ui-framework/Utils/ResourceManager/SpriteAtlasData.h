#pragma once
// SpriteAtlasData: one named sprite atlas of an AtlasDatabase.

#include <string>

#include "host/assets/AssetBundle.h"
#include "host/core/Ref.h"

namespace tarn::utils {

struct SpriteAtlasData {
    std::string name;
    host::Ref<host::AssetBundle> atlas;
};

}  // namespace tarn::utils

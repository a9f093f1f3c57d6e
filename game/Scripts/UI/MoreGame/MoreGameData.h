#pragma once
// MoreGameData: one game the more-games list promotes, as the list shows it. The values come from the
// game's links (GameLinks::MoreGames); the banner is the skin's sprite of that name.

#include <string>

#include "host/assets/Sprite.h"
#include "host/core/Ref.h"

namespace velmo {

struct MoreGameData {
    std::string GameName;     // also the suffix of its collected flag
    std::string PackageName;  // the store package
    std::string AppStoreId;   // not used
    host::Ref<host::Sprite> Banner;
};

}  // namespace velmo

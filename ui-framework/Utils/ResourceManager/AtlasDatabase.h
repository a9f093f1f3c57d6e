#pragma once
// AtlasDatabase: the list of sprite atlases that ResourceManager looks sprites up in, by atlas name.

#include <vector>

#include "ui-framework/Utils/ResourceManager/SpriteAtlasData.h"

namespace tarn::utils {

class AtlasDatabase {
public:
    AtlasDatabase() = default;
    explicit AtlasDatabase(std::vector<SpriteAtlasData> database) : database_(std::move(database)) {}

    const std::vector<SpriteAtlasData>& Database() const { return database_; }
    // Empties the list.
    void Reset() { database_.clear(); }

private:
    std::vector<SpriteAtlasData> database_;
};

}  // namespace tarn::utils

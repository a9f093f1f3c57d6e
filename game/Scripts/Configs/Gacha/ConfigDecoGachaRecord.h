#pragma once
// ConfigDecoGachaRecord: one row of ConfigDecoGacha, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/Gacha/ConfigDecoCardTable.h"

namespace velmo {

struct ConfigDecoGachaRecord {
    int Id = 0;  // the decoration the card grants
    std::string Name;
    std::string ThemeId;  // the pool key
    float Rate = 0.0f;    // weight
    int Star = 0;         // rarity: 1, 2 or 3

    static std::vector<ConfigField<ConfigDecoGachaRecord>> ConfigFields() {
        return DecoCardFields<ConfigDecoGachaRecord>();
    }
};

}  // namespace velmo

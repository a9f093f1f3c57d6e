#pragma once
// ConfigDecoGachaFindoutRecord: one row of ConfigDecoGachaFindout, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/Gacha/ConfigDecoCardTable.h"

namespace velmo {

struct ConfigDecoGachaFindoutRecord {
    int Id = 0;
    std::string Name;
    std::string ThemeId;
    float Rate = 0.0f;
    int Star = 0;

    static std::vector<ConfigField<ConfigDecoGachaFindoutRecord>> ConfigFields() {
        return DecoCardFields<ConfigDecoGachaFindoutRecord>();
    }
};

}  // namespace velmo
